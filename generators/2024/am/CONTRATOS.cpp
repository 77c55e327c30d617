// 5.21 CONTRATOS of 2024: the contracts of the entity signed, sent or
// rectified in the month (10) with their items (11), budget allocations (12)
// and the contractor's legal representatives (13), then the amendments with
// their changed items (20, 21), the apostilles (30) and the rescissions
// (40), written as every year writes them (Contratos.h) with this year's
// reading of them; the products and persons cited go to the submission's
// lists.
// Against 2025: allocations (12, logged when missing); "(10) " captions; a
// one-digit origin, "1" without one, 9 keeping its process; a readjustment
// amendment without percentage sends 0; record 21's works checks differ.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"

namespace CONTRATOS_ {

using CamposCds::campo;

// This year's reading of the records it shares with the other years.
const Contratos::TRegras kRegras{
    .origensSemProcesso = {QStringLiteral("1")},
    .termoPorDigitos = true,
    .itensAditadosComProcesso = true,
    .documentosVaziosIguais = true,
    .prefixo10 = QStringLiteral("(10) "),
    .origemVazia = QStringLiteral("1"),
    .larguraOrigem = 1,
    .percentualAditivoObrigatorio = false,
    .obraAditadaNaoInformado = true,
};

// Records 12 of the contract, or the error of a contract without any.
void dotacoes(TdmGERA2024& dm, const Contratos::TContrato& c, const CamposCds::TLinhasPorChave& doContrato)
{
    const std::vector<int>& linhas = doContrato.linhas(Contratos::Chave_Linhas(c.codigo, c.db));
    for (const int linha : linhas) {
        dm.CdsAux2.setRecNo(linha);
        Contratos::Gravar_Dotacao(dm, c);
    }
    if (linhas.empty())
        dm.Gravar_Log({QStringLiteral("DOTAÇÃO DO CONTRATO ") + c.codigo,
                       QStringLiteral("NÃO INFORMADO. É OBRIGATÓRIO QUANDO O TIPO DO CONTRATO FOR DIFERENTE DE "
                                      "CONCESSÃO E PERMISSÃO"),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CONTRATOS >> ABA DOTAÇÕES"),
                       false});
}

} // namespace CONTRATOS_

void TdmGERA2024::GeraAM_CONTRATOS()
{
    if (!Abrir_Arquivo(QStringLiteral("5.21 CONTRATOS - Contratos")))
        return;
    Contratos::Garantir_Unidade_Anterior(*this);
    Verificar_Codigo_Contrato();
    Verificar_Codigo_Produto();
    // The responsible unit of a process homologated in an earlier year is
    // the entity's in that year's database.
    const TBasesAnteriores basesAnteriores(*this);
    Contador = 0;
    const Contratos::TFontes fontes = Contratos::Abrir_Fontes(*this, true);
    while (!CdsAux.Eof()) {
        const Contratos::TContrato contrato
            = Contratos::Gravar_Contrato(*this, fontes.pequenaCompra, CONTRATOS_::kRegras);
        ++Contador;
        if (!contrato.semItens && !contrato.semNatureza) {
            Contratos::Gravar_Itens(*this, contrato, fontes.itens);
            for (const int linha : fontes.itens.linhas(Contratos::Chave_Linhas(contrato.codigo, contrato.db))) {
                CdsAux1.setRecNo(linha);
                listaItensRemessa << CONTRATOS_::campo(CdsAux1, "CADPRO");
            }
            CONTRATOS_::dotacoes(*this, contrato, *fontes.dotacoes);
        }
        Contratos::Gravar_Representantes(*this, contrato, fontes.signatarios, [&] {
            // A representative without a supplier row is no person to send.
            for (const char* codif : {"CODIF", "CODIFREPRESENTANTE"})
                if (!CONTRATOS_::campo(CdsAux3, codif).isEmpty())
                    Adicionar_Fornecedor_Remessa(CONTRATOS_::campo(CdsAux3, codif));
            Contratos::Gravar_Representante(*this, contrato, CONTRATOS_::kRegras);
        });
        Proximo_Registro();
    }
    Contratos::Gravar_Termos(*this, CONTRATOS_::kRegras,
                             [this](const QString& cadpro) { listaItensRemessa << cadpro; });
    if (Contador <= 0)
        Gravar_Arquivo_Vazio();
    Fechar_Arquivo();
}
