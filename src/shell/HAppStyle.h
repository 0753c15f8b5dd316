#pragma once
// The program's style: the platform's own, except that the menu bar's and toolbar's extension
// buttons get a chevron drawn here. The style's stock picture of that button is an image file,
// and reading it made Qt load every image-format plugin while the main window was being built.
#include <QProxyStyle>

class HAppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap nIcon, const QStyleOption* pOption = nullptr,
                       const QWidget* pWidget = nullptr) const override;

    // A chevron pointing right (horizontal) or down, nSize pixels square.
    static QPixmap Chevron(bool bHorizontal, int nSize);
};
