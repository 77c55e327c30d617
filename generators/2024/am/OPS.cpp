// 5.34 OPS as 2025 writes it, but under its own title, with the creditors of
// its payments into the submission's persons and the "704" source check of
// the documents.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/OPS/EscritorOPS.h"

void TdmGERA2024::GeraAM_OPS()
{
    using CamposCds::campo;
    EscritorOPS::TRegras regras;
    regras.titulo = QStringLiteral("5.34 OPS - Pagamentos das Despesas (exceto Extra Orçamentária)");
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
    EscritorOPS::Gerar(*this,
                       {QStringLiteral("CASE df.codtip WHEN '01' THEN '2' WHEN '02' THEN '1' ELSE ' ' END"),
                        [](TClientDataSet&) { return QString(); }},
                       regras);
}
