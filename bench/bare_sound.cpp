// The yardstick for the game's cues: a bare Qt window that loads one clip into a QSoundEffect at
// start-up and plays it when Return is pressed, as a program that keeps its sound ready would.
// It says "ready" on standard output once the clip is loaded (or "error"), so that Return is never
// pressed before: Qt 6.8 loads its media backend with the first clip, which can take seconds.
//
//   bare_sound CLIP.wav
#include <QApplication>
#include <QKeyEvent>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(const QString &clip)
    {
        setWindowTitle(QStringLiteral("bare cue"));
        resize(400, 300);
        QObject::connect(&effect_, &QSoundEffect::statusChanged, this, [this] {
            if (effect_.status() == QSoundEffect::Ready || effect_.status() == QSoundEffect::Error) {
                std::puts(effect_.status() == QSoundEffect::Ready ? "ready" : "error");
                std::fflush(stdout);
            }
        });
        effect_.setSource(QUrl::fromLocalFile(clip));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            effect_.play();
        else
            QWidget::keyPressEvent(event);
    }

private:
    QSoundEffect effect_;
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_sound CLIP.wav\n");
        return 2;
    }
    BareWindow window(QString::fromLocal8Bit(argv[1]));
    window.show();
    return app.exec();
}
