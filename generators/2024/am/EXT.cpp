// 5.32 EXT as 2025 writes it, but under its own title, with the year's texts
// of the checks, the creditors of its payments into the submission's persons,
// any entity's classifications in the shared court code check, the "704"
// source check of the documents and "99;" after the new codes of a month
// without balances.
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/EXT/EscritorEXT.h"

void TdmGERA2024::GeraAM_EXT()
{
    using CamposCds::campo;
    EscritorEXT::TRegras regras;
    regras.aposCredor = [](TClientDataSet&) { return QString(); };
    regras.semTipoComFicha = false;
    regras.duplicadosDaEntidade = false;
    regras.vazioAposCodigos = true;
    regras.legendaSemCodigo = QStringLiteral("TIPO DA EXTRA");
    regras.semPagador = QStringLiteral("Não informado para o extra: ");
    regras.unidadeComCodigo = false;
    regras.credor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); };
    regras.conferirDocumento = [this](TClientDataSet&, TClientDataSet& documento) {
        const QString fonte = campo(documento, "CODFONTECTB");
        if (fonte.contains(QLatin1String("704")))
            Gravar_Log({QStringLiteral("Extra OP: ") + campo(documento, "ORDPGSEQ") + QStringLiteral(" paga com conta: ")
                            + campo(documento, "CONTA") + QStringLiteral(" com fonte: ") + fonte
                            + QStringLiteral(", fonte grupo 704 é inválida para 2024!"),
                        QStringLiteral("FONTE GRUPO INVÁLIDA!"),
                        QStringLiteral("ALTERAR EM: MÓDULO CONTAS - ORDEM DE PAGAMENTO - altere a Fonte Grupo para 720 "
                                       "ou 721 ou 869"),
                        false});
    };
    EscritorEXT::Gerar(*this, regras);
}
