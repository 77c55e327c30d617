#pragma once
// DDC of the layouts whose laws (10) and registered debts (20) are records
// of their own before the movements (30) and the pension fund's balance
// (40): the same file in every year that includes this header.
#include <QString>

class TListasRemessa;
class TModuloGerador;

namespace Escritores {
// The creditors go into `listas` (the run's persons); `modulo`: the
// generator's name as the year's advice on a missing body code words it
// ("... OU <modulo> >> CONFIGURAÇÕES >> ENTIDADES").
void GeraAM_DDC_Com_Leis(TModuloGerador& dm, TListasRemessa& listas, const QString& modulo);
}
