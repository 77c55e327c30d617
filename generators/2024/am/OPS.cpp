// 5.34 OPS: the month's payment orders of the budget expense (10), what each
// paid per commitment and liquidation (11), the documents that settled it
// (12) and the amounts withheld (13). Unlike 2025: its own title, the
// creditors of its payments into the submission's persons and the "704"
// source check of the documents; record 11 is 2025's.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/OPS/EscritorOPS.h"

namespace OPS_2024_ {

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("OPS"), QStringLiteral("11"), EscritorOPS::Campos11())};
}

// The walk's rules as the year runs it, but the run's creditors and the
// source group's check.
const EscritorOPS::TRegras& regras()
{
    static const EscritorOPS::TRegras r = EscritorOPS::Com_Conferencias(EscritorOPS::Campos11());
    return r;
}

std::vector<TRegraLida> Regras() { return EscritorOPS::Regras(regras()); }

} // namespace OPS_2024_

void TdmGERA2024::GeraAM_OPS()
{
    using CamposCds::campo;
    EscritorOPS::TRegras regras = OPS_2024_::regras();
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
    EscritorOPS::Gerar(*this, regras);
}
