// EXT without the independent entries; see EXTSemIndependentes.h.
#include "generators/common/arquivos/AM/EXT/EXTSemIndependentes.h"

#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

namespace EXTSemIndependentes {

using EXTPorSequencia::TDocumento;

// Each amount is rounded on its own: an opening balance of 0.004 counts as zero, while debits and
// credits of 5.00 each keep the row although they cancel out.
bool Zerado(const EXTPorSequencia::TSaldo& s)
{
    return Arredonda(s.inicial, 2) == 0 && Arredonda(s.debitos, 2) == 0 && Arredonda(s.creditos, 2) == 0;
}

bool Registro20(TModuloGerador& dm)
{
    // Computed once and handed on, so the test for zeros and the written record use the same
    // figures.
    const EXTPorSequencia::TSaldo s = EXTPorSequencia::Saldo_Sem_Independentes(dm);
    if (Zerado(s))
        return false;
    EXTPorSequencia::Registro20(dm, s);
    return true;
}

const TTabelaCampos<TDocumento>& Campos31()
{
    static const TTabelaCampos<TDocumento> t =
        Com_Campo(EXTPorSequencia::Campos31(), "codCTB", Membro<&TDocumento::codigoTce>);
    return t;
}

void Gerar_Com_Registro31(TModuloGerador& dm, EXTPorSequencia::TRegistro31 escreve31)
{
    // The cast is to a reference, so a dm that is not also a TListasRemessa throws std::bad_cast
    // before the walk starts.
    EXTPorSequencia::Gerar(dm, dynamic_cast<TListasRemessa&>(dm), Registro20, Campos31(), escreve31);
}

void Gerar(TModuloGerador& dm)
{
    Gerar_Com_Registro31(dm, EXTPorSequencia::Registro31);
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EXTPorSequencia::Tabelas(Campos31());
}

} // namespace EXTSemIndependentes
