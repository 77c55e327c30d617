// 4.43 IDERP: in December, the exercise's commitments inscribed as payables
// (10) with their sources (11), over the shared steps, and per source the
// cash against them and the refundable amounts (20); other months "99;".
// Unlike 2020: record 20 carries the refundable amounts to be paid over and
// those held in financial assets, both read from the extra-budget accounts'
// balances, and the cash is that of every account's detail.
#include "generators/2019/Registros2019.h"

#include "generators/common/arquivos/AM/IDERP/IDERP.h"

namespace IDERP_2019_ {

void GeraAM_IDERP(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    if (dm.mesAtu == QLatin1String("12")) {
        Escritores::Registros10e11_IDERP_Fonte_Tres(dm);
        Escritores::Abrir_Caixa_IDERP_Detalhes(dm);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(), false);
        for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
            ++dm.Contador;
            Escritores::Registro20_IDERP_Fonte_Tres(dm, {"VLCAIXABRUTA", "VLRSPEXERCICIOSANTERIORES",
                                                         "VLRESTITUIVEISRECOLHER", "VLRESTITUIVEISATIVOFINANCEIRO",
                                                         "VLSALDODISPCAIXA"});
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        }
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

} // namespace IDERP_2019_
