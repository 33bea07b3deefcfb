#pragma once

#include <QSize>
#include <Qt>

class QWidget;

// Keeps a child's distances to the chosen edges of its parent as they are in the window's design,
// whose parent size is disenoPadre: anchored to both left and right, the child stretches; to the
// right only, it moves with that edge. The same holds for top and bottom.
void Anclar(QWidget* hijo, Qt::Edges bordes, QSize disenoPadre);
