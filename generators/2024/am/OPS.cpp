// 5.34 OPS: the month's payment orders of the budget expense (10), what each
// paid per commitment and liquidation (11), the documents that settled it
// (12) and the amounts withheld (13). Unlike 2025: its own title, the
// creditors of its payments into the submission's persons and the "704"
// source check of the documents; record 11 is 2025's.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/OPS/EscritorOPS.h"

namespace OPS_2024_ {

using EscritorOPS::TPagamento;

const TTabelaCampos<TPagamento>& campos11()
{
    static const TTabelaCampos<TPagamento> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "codReduzidoOP", .tipo = u"ST", .tamanho = 15, .valor = Membro<&TPagamento::codigo>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::unidade>},
        {.nome = "nroOP", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::ordem>},
        {.nome = "dtPagamento", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::emissao>},
        {.nome = "tipoPagamento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TPagamento::tipo>},
        {.nome = "nroEmpenho", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::empenho>},
        {.nome = "dtEmpenho", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::dtEmpenho>},
        {.nome = "nroLiquidacao", .tipo = u"ST", .tamanho = 22, .valor = Membro<&TPagamento::liquidacao>},
        {.nome = "dtLiquidacao", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TPagamento::dtLiquidacao>},
        {.nome = "codFontRecursos", .tipo = u"ST", .tamanho = 7, .valor = Membro<&TPagamento::fonte>},
        {.nome = "codCO", .tipo = u"TF", .tamanho = 4, .valor = Membro<&TPagamento::co>},
        {.nome = "valorFonte", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TPagamento::valor>},
        {.nome = "tipoDocumentoCredor", .tipo = u"SE", .tamanho = 1, .valor = EscritorOPS::Tipo_Documento_Credor},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TPagamento::documento>},
        {.nome = "codOrgaoEmpOP", .tipo = u"ST", .tamanho = 2},
        {.nome = "codUnidadeEmpOP", .tipo = u"ST", .tamanho = 8},
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("OPS"), QStringLiteral("11"), campos11())};
}

} // namespace OPS_2024_

void TdmGERA2024::GeraAM_OPS()
{
    using CamposCds::campo;
    EscritorOPS::TRegras regras;
    regras.credor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); };
    regras.conferirDocumento = [this] {
        const QString fonte = campo(CdsAux2, "CODFONTERECURSOS");
        if (fonte.contains(QLatin1String("704")))
            Gravar_Log({QStringLiteral("OP: ") + campo(CdsAux, "ORDPGSEQ") + QStringLiteral(" do empenho: ")
                            + campo(CdsAux1, "NRO_EMP_KWIM") + QStringLiteral(" paga com conta: ") + campo(CdsAux2, "CONTA")
                            + QStringLiteral(" com fonte: ") + fonte
                            + QStringLiteral(", fonte grupo 704 é inválida para 2024!"),
                        QStringLiteral("FONTE GRUPO INVÁLIDA!"),
                        QStringLiteral("ALTERAR EM: MÓDULO CONTAS - ORDEM DE PAGAMENTO - altere a Fonte Grupo para 720 "
                                       "ou 721"),
                        false});
    };
    regras.registro11 = OPS_2024_::campos11();
    EscritorOPS::Gerar(*this, regras);
}
