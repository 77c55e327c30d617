// 5.45 IDERP: in December, the exercise's commitments inscribed as payables
// (10) with their funding sources (11) and the cash per source (20), over
// the steps the years share.
// Unlike 2024: a document without the CO field (none, or stored before the
// availability was calculated) is logged and sends no commitment; the cash
// of every source group is reported.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/AM/IDERP/IDERP.h"

namespace IDERP_2023_ {
const Escritores::TRegrasIDERP kRegras{.dataNaChave = true, .fontesSoComMarcas = true};
std::vector<TRegraLida> Regras() { return Escritores::Regras_IDERP(kRegras); }
} // namespace IDERP_2023_

void TdmGera2023::GeraAM_IDERP()
{
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    if (mesAtu != QLatin1String("12")) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    const Escritores::TRegrasIDERP& regras = IDERP_2023_::kRegras;
    Escritores::TInscricoesIDERP inscricoes;
    if (!Escritores::Inscricoes_IDERP(*this, regras, inscricoes)) {
        Gravar_Log({QStringLiteral("CALCULO DISPONIBILIDADE DE RESTOS A PAGAR"), QStringLiteral("NÃO INFORMADO."),
                    QStringLiteral("(RE)CALCULAR DISPONIBILIDADE DE RESTOS A PAGAR NO MÓDULO GERADOR > CONTAS > RESTOS "
                                   "A PAGAR > ABA \"INSCRIÇÃO DE RESTOS A PAGAR(ARQUIVO IDERP)\"."),
                    false});
        inscricoes = {};
    }
    Escritores::Gravar_IDERP(*this, regras, inscricoes);
}
