/*
 * Turns label texts into positioned glyphs, with a cache for each font in front of Qt's shaping. A
 * request first finds or creates the font's entry, and creating it runs a trial that decides
 * whether labels can be assembled from stored glyphs and advances. Texts that can't be assembled
 * are shaped whole and remembered in that entry. What callers get back points into this shared
 * state, so a later call may overwrite or free it.
 */
#include "app/Rotulos.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace {

// The characters that a label of digits and annotations is made of.
constexpr const char* Juntables = "0123456789-+h ";

} // namespace

Rotulos& Rotulos::DelPrograma()
{
    static Rotulos rotulos;
    return rotulos;
}

std::vector<Rotulos::Glifos> Rotulos::Formar(const Fuente& fuente, const QString& texto)
{
    QFont letra = fuente.Letra;
    QTextLayout disposicion(texto, letra);
    // Keeps the layout's glyphs after endLayout, for glyphRuns to read below.
    disposicion.setCacheEnabled(true);
    disposicion.beginLayout();
    QTextLine linea = disposicion.createLine();
    disposicion.endLayout();
    std::vector<Glifos> formados;
    if (!linea.isValid())
        return formados;
    linea.setPosition(QPointF(0, 0));
    for (const QGlyphRun& tramo : disposicion.glyphRuns()) {
        const QList<quint32> indices = tramo.glyphIndexes();
        const QList<QPointF> posiciones = tramo.positions();
        formados.push_back(Glifos{tramo.rawFont(), std::vector<quint32>(indices.begin(), indices.end()),
                                  std::vector<QPointF>(posiciones.begin(), posiciones.end())});
    }
    return formados;
}

// Sets Compuesta only once every check has passed. An early return can leave Juntadas half filled,
// which De and PiezasDe don't read while Compuesta is false.
void Rotulos::Preparar(Fuente& fuente)
{
    // Every pair of the characters, shaped together: each must come out as its own glyph, the same
    // glyph and advance wherever it stands.
    const std::string juntables = Juntables;
    // The 14 characters make 196 ordered pairs, a text of 392 characters.
    QString prueba;
    for (char a : juntables) {
        for (char b : juntables) {
            prueba += QLatin1Char(a);
            prueba += QLatin1Char(b);
        }
    }
    const std::vector<Glifos> formados = Formar(fuente, prueba);
    // More than one run means a second real font was needed; a different glyph count means
    // characters were merged or split.
    if (formados.size() != 1 || formados.front().Indices.size() != static_cast<std::size_t>(prueba.size()))
        return;
    const Glifos& glifos = formados.front();
    std::array<bool, 128> visto{};
    // An advance is the distance to the next glyph, so the last glyph serves only as an end point.
    for (std::size_t i = 0; i + 1 < glifos.Indices.size(); ++i) {
        const auto c = static_cast<unsigned char>(prueba.at(static_cast<qsizetype>(i)).toLatin1());
        const qreal avance = glifos.Posiciones[i + 1].x() - glifos.Posiciones[i].x();
        // Index 0 is refused because Glifo uses it for "none", and a single baseline must fit
        // every glyph, as Ascenso is one value.
        if (glifos.Indices[i] == 0 || glifos.Posiciones[i].y() != glifos.Posiciones[0].y())
            return;
        if (!visto[c]) {
            visto[c] = true;
            fuente.Juntadas.Glifo[c] = glifos.Indices[i];
            fuente.Juntadas.Avance[c] = avance;
        } else if (fuente.Juntadas.Glifo[c] != glifos.Indices[i]
                   || std::abs(fuente.Juntadas.Avance[c] - avance) > 1e-6) {
            return;
        }
    }
    for (char c : juntables) {
        if (!visto[static_cast<unsigned char>(c)])
            return;
    }
    fuente.Juntadas.Letra = glifos.Letra;
    fuente.Juntadas.Ascenso = glifos.Posiciones[0].y();
    fuente.Compuesta = true;
}

Rotulos::Fuente& Rotulos::FuenteDe(const QFont& letra, qreal proporcion)
{
    if (ultima_ < fuentes_.size() && fuentes_[ultima_].Proporcion == proporcion && fuentes_[ultima_].Letra == letra)
        return fuentes_[ultima_];
    for (std::size_t i = 0; i < fuentes_.size(); ++i) {
        if (fuentes_[i].Proporcion == proporcion && fuentes_[i].Letra == letra) {
            ultima_ = i;
            return fuentes_[i];
        }
    }
    // Clearing, like growth of the vector, invalidates every Fuente reference and Piezas pointer
    // given out before.
    if (fuentes_.size() >= FuentesGuardadas)
        fuentes_.clear();
    fuentes_.emplace_back();
    Fuente& fuente = fuentes_.back();
    fuente.Letra = letra;
    fuente.Proporcion = proporcion;
    Preparar(fuente);
    ultima_ = fuentes_.size() - 1;
    return fuente;
}

const Rotulos::Piezas* Rotulos::PiezasDe(const QFont& letra, qreal proporcion)
{
    const Fuente& fuente = FuenteDe(letra, proporcion);
    return fuente.Compuesta ? &fuente.Juntadas : nullptr;
}

const std::vector<Rotulos::Glifos>& Rotulos::De(const QFont& letra, qreal proporcion, const std::string& texto)
{
    Fuente& fuente = FuenteDe(letra, proporcion);
    if (fuente.Compuesta) {
        bool juntable = true;
        for (char c : texto) {
            const auto u = static_cast<unsigned char>(c);
            // Bytes of 128 and up, as in UTF-8 accented letters, are ruled out before they can
            // index the table.
            juntable = juntable && u < 128 && fuente.Juntadas.Glifo[u] != 0;
        }
        if (juntable && !texto.empty()) {
            compuesto_.resize(1);
            Glifos& glifos = compuesto_.front();
            glifos.Letra = fuente.Juntadas.Letra;
            glifos.Indices.clear();
            glifos.Posiciones.clear();
            // With advances of 4 for "-" and 7 for digits, "-12" gets x = 0, 4 and 11.
            qreal x = 0;
            for (char c : texto) {
                const auto u = static_cast<unsigned char>(c);
                glifos.Indices.push_back(fuente.Juntadas.Glifo[u]);
                glifos.Posiciones.emplace_back(x, fuente.Juntadas.Ascenso);
                x += fuente.Juntadas.Avance[u];
            }
            return compuesto_;
        }
    }
    auto encontrado = fuente.Formados.find(texto);
    if (encontrado == fuente.Formados.end()) {
        // Only this font's texts go; the other fonts keep theirs.
        if (fuente.Formados.size() >= TextosGuardados)
            fuente.Formados.clear();
        encontrado = fuente.Formados.emplace(texto, Formar(fuente, QString::fromStdString(texto))).first;
    }
    return encontrado->second;
}
