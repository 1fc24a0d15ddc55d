// The floor of the memory benchmark: what a plain Qt program needs to do what the game's opening
// does. One maximised window that draws one picture scaled to fill it (the sea scene, scaled
// smoothly once per size and kept, as a plain program caches it) and plays a clip through Qt
// Multimedia's QSoundEffect, loaded at start-up and played on Return.
// Usage: bare_window WAVE-FILE
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QSoundEffect>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

constexpr QSize sceneSize(735, 456);

QImage scene()
{
    QImage picture(QStringLiteral(SCALLYWISE_SEA_SCENE));
    if (picture.isNull()) {  // the artwork is not built: the same size in one colour costs the same
        picture = QImage(sceneSize, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
    }
    return picture;
}

class BareWindow : public QWidget {
public:
    explicit BareWindow(const QString &clip) : picture_(scene())
    {
        setWindowTitle(QStringLiteral("bare window"));
        sound_.setSource(QUrl::fromLocalFile(clip));
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        shown_ = QPixmap();  // the old size's memory goes before the new one is taken
        shown_ = QPixmap::fromImage(picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    void paintEvent(QPaintEvent *event) override
    {
        QPainter(this).drawPixmap(event->rect(), shown_, event->rect());
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            sound_.play();
        else
            QWidget::keyPressEvent(event);
    }

private:
    QImage picture_;
    QPixmap shown_;
    QSoundEffect sound_;
};

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bare_window WAVE-FILE\n");
        return 2;
    }
    BareWindow window(QString::fromLocal8Bit(argv[1]));
    window.showMaximized();
    return app.exec();
}
