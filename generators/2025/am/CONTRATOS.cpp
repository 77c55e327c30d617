// 5.09 CONTRATOS of 2025: the contracts of the entity signed, sent or
// rectified in the month (10) with their items (11) and the contractor's
// legal representatives (13), then the amendments with their changed items
// (20, 21), the apostilles (30) and the rescissions (40), written as every
// year writes them (Contratos.h) with this year's reading of them.
// Against 2026: no allocations (12) nor inspectors (50); record 13 without
// the foreign names and its representative's document kind only "1" or "2";
// origin 9 sends no process number; a contract without nature sends no
// items; an amendment's number is the digits of its term; only contracts
// with a procurement process have changed items.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"

#include "core/Funcoes.h"

namespace CONTRATOS_ {

// This year's reading of the records it shares with the other years.
const Contratos::TRegras kRegras{
    .origensSemProcesso = {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("99")},
    .termoPorDigitos = true,
    .itensAditadosComProcesso = true,
    .documentosVaziosIguais = true,
};

} // namespace CONTRATOS_

void TdmGERA2025::GeraAM_CONTRATOS()
{
    if (!Abrir_Arquivo(QStringLiteral("5.09 CONTRATOS - Contratos")))
        return;
    // A base that cannot take the column does not stop the file here: the
    // log says why.
    try {
        Contratos::Garantir_Unidade_Anterior(*this);
    } catch (const std::exception& e) {
        Avisar_Falha_Gravacao(QStringLiteral("criar a coluna UNIDADE_TCE_ANT da tabela CONTRATOS"), e);
    }
    Verificar_Codigo_Contrato();
    // The responsible unit of a process homologated in an earlier year is
    // the entity's in that year's database.
    const TBasesAnteriores basesAnteriores(*this);
    Contador = 0;
    const Contratos::TFontes fontes = Contratos::Abrir_Fontes(*this, false);
    while (!CdsAux.Eof()) {
        const Contratos::TContrato contrato
            = Contratos::Gravar_Contrato(*this, fontes.pequenaCompra, CONTRATOS_::kRegras);
        ++Contador;
        if (!contrato.semItens && !contrato.semNatureza)
            Contratos::Gravar_Itens(*this, contrato, fontes.itens);
        Contratos::Gravar_Representantes(*this, contrato, fontes.signatarios, [&] {
            Contratos::Gravar_Representante(*this, contrato, CONTRATOS_::kRegras);
        });
        Proximo_Registro();
    }
    Contratos::Gravar_Termos(*this, CONTRATOS_::kRegras);
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
