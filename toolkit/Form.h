// A window built from a layout table, with the classic form semantics that the game relies on:
// a client area of exact size under the menu bar, a background colour and unscaled picture, an
// optional persistent canvas, default and cancel buttons, menu shortcuts that win over text boxes,
// focus on the first control in tab order, and a custom pointer.
#pragma once

#include <QAction>
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <vector>

#include "toolkit/Controls.h"
#include "toolkit/Layout.h"
#include "toolkit/Scale.h"

namespace toolkit {

class ClientArea;

class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(const Layout &layout, QWidget *parent = nullptr);
    ~Form() override;

    const Layout &layout() const { return layout_; }

    // Widgets by their layout names; nullptr for a name the layout does not hold.
    QWidget *control(std::string_view name) const;
    template <class T> T *find(std::string_view name) const { return qobject_cast<T *>(control(name)); }
    QAction *menuItem(std::string_view name) const;
    const ControlSpec *specOf(std::string_view name) const;

    QWidget *clientArea() const;
    QSize clientSize() const;  // the layout's client area in pixels at factor 1

    // The window's scale. A window that opens maximised scales its composition (the layout's, else
    // its client area) to fill its client area, centred, again on every resize; the others are
    // scaled down whole when they would not fit the screen's work area. Controls, fonts, pictures
    // and the canvas all follow it; at factor 1 every pixel is where the layout puts it.
    const Scale &scale() const { return scale_; }
    qreal factor() const { return scale_.factor; }
    // Canvas and background pixels to a layout pixel: the factor times the display's pixel ratio.
    qreal deviceFactor() const;
    QSize composition() const;  // in layout pixels
    // Where a control of the layout stands at the window's scale, in the client area.
    QRect placeOf(const ControlSpec &control) const;
    QRect placeOf(const ControlSpec &control, const Scale &scale) const;
    // The font a control of the layout shows at the window's scale.
    QFont fontOf(const ControlSpec &control) const;

    // The client area as it looks now, drawn onto any painter in the client area's pixels at the
    // painter's own resolution (a printer's, say): the controls' text as text, and the background
    // picture scaled smoothly to at most printableDpi dots per inch of the painter's device.
    void drawClientArea(QPainter &painter) const;
    static constexpr double printableDpi = 300;

    // The persistent canvas (only for layouts that ask for one). It is the background picture at
    // the device factor, standing at the composition's top-left corner; the rest of the
    // composition is painted in the background colour, and around it the picture's world goes on.
    // Drawing goes into canvas(), in its own pixels; refresh() puts it on the screen at once.
    // background() is the clean picture to restore the canvas from: at factor 1 the whole picture;
    // at another factor, beside a canvas, only the part of it that restoredArea() says drawing
    // ever touches, standing on the canvas at its offset() (QImage::setOffset), so that a large
    // screen holds one whole copy of the scene, not two.
    QImage &canvas();
    const QImage &background() const;
    // The background picture at factor 1 (made again from its resource when the window, drawing
    // at another factor, has let it go).
    QImage picture() const { return picture_.isNull() ? pictureAtOne() : picture_; }
    void refresh(const QRect &dirty = QRect());

    // Shows the window as its layout says, maximised or at its restored place and size, and gives
    // it the keyboard.
    void showForm();

    // For a window hidden for good that stays loaded: gives back its window on the display, with
    // the backing store behind it, and its decoded background picture; at a large screen's size
    // they weigh as much as a shown window. Its controls and their state stay; showing the window
    // again makes the rest anew. A persistent canvas is kept: what was drawn on it is state.
    void releaseHiddenWindow();

    CommandButton *defaultButton() const { return defaultButton_; }
    CommandButton *cancelButton() const { return cancelButton_; }

    // The controls that take the focus, in tab order.
    const std::vector<QWidget *> &tabOrder() const { return tabOrder_; }

protected:
    // The canvas was made anew from the background at a new scale: what was drawn on it is drawn again.
    virtual void canvasRemade() {}
    // A window that starts filling the screen makes its canvas at the screen's factor when it first
    // shows: until then, drawing on a canvas at factor 1 is work thrown away (and the first drawing
    // copies the whole scene). What is drawn before then waits for canvasRemade.
    bool canvasAwaitsScreen() const;
    void remakeCanvasWhenWanted() { madeAt_ = remakeWhenWanted; }
    // The part of the background picture that drawing on the canvas ever touches, in the
    // picture's pixels at factor 1; an empty rectangle (the default) for all of it.
    virtual QRect restoredArea() const { return {}; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildWindow();
    void buildControls();
    void buildMenus();
    void buildBackground();
    void watchKeys(QWidget *widget);
    bool handleKey(QObject *watched, QKeyEvent *key);
    bool ownsShortcut(const QKeyEvent *key) const;
    void colourTextOverArt();
    // The disabled text boxes' text at the clearest contrast in the scheme now in force.
    void keepDisabledTextClear();
    friend class ClientArea;
    void followClientArea();  // a resize of the client area: scales again if the window fills it
    void setScale(const Scale &scale);
    void placeControls(const Scale &scale);
    void fitScreen();
    QSize frameAround() const;
    void ensurePictures();
    QImage pictureAtOne() const;  // the background picture at factor 1, opaque, from its resource
    bool fillsWindow() const { return layout_.form.startMaximised; }

    Layout layout_;
    ClientArea *client_ = nullptr;
    QHash<QString, QWidget *> controls_;
    QHash<QString, QAction *> menus_;
    std::vector<QWidget *> tabOrder_;
    // Labels in a system colour by role that stand over the picture, with what they are read
    // against: their colour follows the theme only where it reads there.
    struct TextOverArt {
        QWidget *label;
        QPalette::ColorRole role;
        QColor backdrop;
    };
    std::vector<TextOverArt> textOverArt_;
    CommandButton *defaultButton_ = nullptr;
    CommandButton *cancelButton_ = nullptr;
    QImage picture_;     // the background picture at factor 1; let go while drawn at another
    QSize pictureSize_;  // its size, known whether it is held or not
    QImage background_;  // the picture at the device factor; picture_ itself at 1
    QImage canvas_;
    Scale scale_;
    static constexpr qreal remakeWhenWanted = -1;  // made anew, with canvasRemade, when next wanted
    qreal madeAt_ = 0;   // the device factor background_ and canvas_ were made at; 0: to be made
    QSize frameGuess_;   // the frame the window was fitted with before the window manager told its own
    bool shownOnce_ = false;
};

}  // namespace toolkit
