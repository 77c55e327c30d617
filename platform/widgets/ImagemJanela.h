#pragma once
// A window's picture with its caption drawn above it: a bare X server (the
// demo's, a test's) has no window manager to draw the title bar.
#include <QImage>

class QWidget;

QImage ImagemComTitulo(QWidget& janela);
