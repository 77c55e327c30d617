// 5.34 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50).
// Unlike 2026: no instrument type; record 10 opens with the agreement's code;
// record 31 drops the check digit of an account without digits; record 40
// also checks the rendering's date and result.
#include "generators/2025/TdmGERA2025.h"

#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

void TdmGERA2025::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    using namespace ConveniosConcedidos;
    Gravar<TModuloGerador>(
        *this, {.tipoInstrumento = false,
                .registro10 = Registro10,
                .registro20 = Registro20,
                .registro30 = Registro30,
                .registro31 = [](TModuloGerador& dm, TClientDataSet& cds,
                                 const QString& seq) { Registro31(dm, cds, seq, {}); },
                .registro40 = Registro40,
                .registro50 = [](TModuloGerador& dm, TClientDataSet& cds) { Registro50(dm, cds, {}); }});
    Fechar_Arquivo();
}
