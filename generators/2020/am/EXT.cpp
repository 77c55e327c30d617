// 4.30 EXT: the shared walk by the orders' sequence numbers
// (EXTPorSequencia) with 2020's record 20 and record 31.
// Unlike 2021: the balances leave out the entries posted on their own
// (the independent debits and credits); a balance row without balance nor
// movement is not written, nor are its payments; a payment document names
// its bank account by the account's court code alone.
// Records: registro20 (a balance per code and source, the walk's natures),
// campos31 (a payment document); the others are the walk's.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/common/arquivos/AM/EXT/EXTPorSequencia.h"

#include "core/Funcoes.h"

namespace EXT_2020_ {

using EXTPorSequencia::TDocumento;

bool registro20(TModuloGerador& dm)
{
    const EXTPorSequencia::TSaldo s = EXTPorSequencia::Saldo_Sem_Independentes(dm);
    // Nothing the court would read but zeros (in cents).
    if (Arredonda(s.inicial, 2) == 0 && Arredonda(s.debitos, 2) == 0 && Arredonda(s.creditos, 2) == 0)
        return false;
    EXTPorSequencia::Registro20(dm, s);
    return true;
}

const TTabelaCampos<TDocumento>& campos31()
{
    static const TTabelaCampos<TDocumento> t =
        Com_Campo(EXTPorSequencia::Campos31(), "codCTB", Membro<&TDocumento::codigoTce>);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EXTPorSequencia::Tabelas(campos31());
}

} // namespace EXT_2020_

void TdmGera2020::GeraAM_EXT()
{
    EXTPorSequencia::Gerar(*this, *this, EXT_2020_::registro20, EXT_2020_::campos31());
}
