#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <functional>
#include <optional>
#include <utility>

// An icon made the first time it is drawn or measured: a picture that is never shown (a window that
// is not on screen yet, a button that never appears) costs nothing. hacer makes the real icon.
class IconoDiferido : public QIconEngine
{
public:
    explicit IconoDiferido(std::function<QIcon()> hacer)
        : hacer_(std::move(hacer))
    { }

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override
    {
        Icono().paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return Icono().pixmap(tamano, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return Icono().pixmap(tamano, escala, modo, estado);
    }
    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return Icono().actualSize(tamano, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        return Icono().availableSizes(modo, estado);
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new IconoDiferido(hacer_); }

private:
    QIcon& Icono()
    {
        if (!icono_)
            icono_ = hacer_();
        return *icono_;
    }

    std::function<QIcon()> hacer_;
    std::optional<QIcon> icono_;
};
