// The application's palette, as a colour scheme set on the desktop gives it, for a while, and the
// one before it back afterwards.
#pragma once

#include <QApplication>
#include <QPalette>

class SchemeOnApp {
public:
    explicit SchemeOnApp(const QPalette &scheme) { QApplication::setPalette(scheme); }
    ~SchemeOnApp() { QApplication::setPalette(before_); }
    SchemeOnApp(const SchemeOnApp &) = delete;
    SchemeOnApp &operator=(const SchemeOnApp &) = delete;

private:
    QPalette before_ = QApplication::palette();
};
