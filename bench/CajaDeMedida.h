#pragma once

// What the window benchmarks share: the paint box they measure in, and the complete binary tree
// they type in.

#include "app/CajaDibujo.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

inline constexpr QSize TamanoCaja(1600, 800);

// Shows the window maximised, as it opens, then makes it as large as a paint box of TamanoCaja
// needs (a maximised window takes any size).
inline void MostrarConCajaDeMedida(QWidget& ventana)
{
    ventana.showMaximized();
    QCoreApplication::processEvents();
    auto* caja = ventana.findChild<CajaDibujo*>(QStringLiteral("PaintBox1"));
    for (int vez = 0; vez < 5 && caja->size() != TamanoCaja; ++vez) {
        ventana.resize(ventana.size() + TamanoCaja - caja->size());
        QCoreApplication::processEvents();
    }
}

// The complete binary tree of n nodes in level order (node i's children are 2i + 1 and 2i + 2):
// each key is paso times the node's place in inorder, so typed in this order they give that tree.
inline std::vector<std::int32_t> CompletoBinario(int n, std::int32_t paso)
{
    std::vector<std::int32_t> claves(static_cast<std::size_t>(n));
    std::vector<int> pila;
    std::int32_t siguiente = 0;
    int i = 0;
    while (i < n || !pila.empty()) {
        for (; i < n; i = 2 * i + 1)
            pila.push_back(i);
        i = pila.back();
        pila.pop_back();
        claves[static_cast<std::size_t>(i)] = paso * siguiente++;
        i = 2 * i + 2;
    }
    return claves;
}
