#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <functional>
#include <optional>
#include <utility>

// An icon made the first time it is drawn or measured: a picture that is never shown (a window that
// is not on screen yet, a button that never appears) costs nothing. hacer makes the real icon. With
// hacerPequeno too, the icon has two pictures: that one for sizes up to 16 x 16 (a small toolbar's),
// made as hacer is, and hacer's for larger sizes; each size is drawn exactly as its own icon draws it.
class IconoDiferido : public QIconEngine
{
public:
    explicit IconoDiferido(std::function<QIcon()> hacer, std::function<QIcon()> hacerPequeno = {})
        : hacer_(std::move(hacer))
        , hacerPequeno_(std::move(hacerPequeno))
    { }

    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo, QIcon::State estado) override
    {
        Icono(rect.size()).paint(pintor, rect, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return Icono(tamano).pixmap(tamano, modo, estado);
    }
    // Here Qt gives the size in device pixels: the picture is the one of the size it stands for.
    QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return Icono(escala > 1 ? tamano / escala : tamano).pixmap(tamano, escala, modo, estado);
    }
    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return Icono(tamano).actualSize(tamano, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        QList<QSize> tamanos = Icono({}).availableSizes(modo, estado);
        if (hacerPequeno_)
            tamanos = Icono(QSize(Pequeno, Pequeno)).availableSizes(modo, estado) + tamanos;
        return tamanos;
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new IconoDiferido(hacer_, hacerPequeno_); }

private:
    static constexpr int Pequeno = 16;

    QIcon& Icono(const QSize& tamano)
    {
        if (hacerPequeno_ && tamano.isValid() && tamano.width() <= Pequeno && tamano.height() <= Pequeno) {
            if (!pequeno_)
                pequeno_ = hacerPequeno_();
            return *pequeno_;
        }
        if (!icono_)
            icono_ = hacer_();
        return *icono_;
    }

    std::function<QIcon()> hacer_;
    std::function<QIcon()> hacerPequeno_;
    std::optional<QIcon> icono_;
    std::optional<QIcon> pequeno_;
};
