/*
 * Checks, text by text, when TextoDeError adds a full stop to a message.
 */
#include "app/Mensajes.h"

#include <gtest/gtest.h>

TEST(TextoDeError, AddsAFullStopAfterACharacterThatSortsAfterOne)
{
    // The last character decides: '7' follows '.' in character order and gets the stop, ')'
    // precedes it and does not. An empty message stays empty.
    const struct
    {
        const char* Mensaje;
        const char* Texto;
    } casos[] = {
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"Division por cero", "Division por cero."},
        {"Listo 7", "Listo 7."},
        {"Ya termina.", "Ya termina."},
        {"Pregunta?", "Pregunta?."}, // '?' sorts after '.'
        {"Fin!", "Fin!"}, // '!' sorts before '.'
        {"Entre (paréntesis)", "Entre (paréntesis)"},
        {"", ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoDeError(QString::fromUtf8(caso.Mensaje)).toStdString(), caso.Texto) << caso.Mensaje;
}
