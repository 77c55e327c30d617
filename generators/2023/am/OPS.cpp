// 5.34 OPS: the month's payment orders of the budget expense (10), what each
// paid per commitment and liquidation (11), the documents that settled it
// (12) and the amounts withheld (13).
// Unlike 2024: record 11's CO code of an unpaid commitment of earlier years
// comes from the commitment's source in the earlier layout's code, and its
// creditor's kind is plain text; record 13 takes the withholdings of the
// payments' discount rows, on budget revenue typed by the revenue's name
// alone and on extra-budget revenue by the item's subtype alone; no check
// of the documents' source group; no check of an order without its description
// nor of a paid row without document; the creditor's document is its tax
// number alone (a foreign creditor has none).
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/2023/am/Pagamentos2023.h"
#include "generators/common/arquivos/AM/OPS/EscritorOPS.h"
#include "generators/common/arquivos/AM/Pagamentos.h"

namespace OPS_2023_ {

using EscritorOPS::TPagamento;

QString co(const TPagamento& p) { return Pagamentos_2023_::CO(*p.dm, p.fonte, p.restos, p.fonteAnterior, p.co); }

const TTabelaCampos<TPagamento>& campos11()
{
    static const TTabelaCampos<TPagamento> t = Pagamentos_2023_::Trocar_Campo(
        Pagamentos_2023_::Trocar_Campo(EscritorOPS::Campos11(), "codCO", &co), "tipoDocumentoCredor",
        static_cast<QString (*)(const TPagamento&)>(nullptr), u"ST");
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("OPS"), QStringLiteral("11"), campos11())};
}

// The walk's rules as the year runs it, but the run's creditors.
const EscritorOPS::TRegras& regras()
{
    static const EscritorOPS::TRegras r{.registro11 = campos11(),
                                        .documentoCredor = QStringLiteral("df.insmf"),
                                        .retencoes = [](TModuloGerador& dm) {
                                            return Pagamentos::SQL_Retencoes_Descontadas(
                                                true, dm.SQL_Da_Base(QStringLiteral("a")));
                                        }};
    return r;
}

std::vector<TRegraLida> Regras() { return EscritorOPS::Regras(regras()); }

} // namespace OPS_2023_

void TdmGera2023::GeraAM_OPS()
{
    EscritorOPS::TRegras regras = OPS_2023_::regras();
    regras.credor = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); };
    EscritorOPS::Gerar(*this, regras);
}
