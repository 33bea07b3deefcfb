/*
 * Writes and reads a record field by field, in one order both ways: a change to either must be
 * matched in the other.
 */
#include "trees/Tipocursor.h"

#include "trees/Registros.h"

void TipoCursor::Escribir(std::ostream& salida) const
{
    Registros::EscribirEntero(salida, Info);
    Registros::EscribirEntero(salida, Izq);
    Registros::EscribirEntero(salida, Der);
}

void TipoCursor::Leer(const char* bytes)
{
    Info = Registros::LeerEntero(bytes);
    Izq = Registros::LeerEntero(bytes + 4);
    Der = Registros::LeerEntero(bytes + 8);
}
