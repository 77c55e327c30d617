// 5.25 CAIXA: the entity's cash accounts as one cash position (10), split by
// funding source (11), with the month's movements of each source (12) and
// the revenue behind each cash revenue (13).
// Unlike 2025: only a balance makes the position, and without one nothing is
// sent; January opens the sources of groups 720 and 721 with what their old
// code of group 704 held.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"

#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"

namespace CAIXA_2024_ {

using namespace MovimentosCaixa;

// The position of a balance alone: the month's movements make none, and
// without it no source is sent.
void posicaoPeloSaldo(TModuloGerador& dm, const Escritores::TTotaisCaixa& totais, TCaixa& caixa)
{
    if (totais.inicial == 0 && totais.final_ == 0) {
        caixa.fontes.clear();
        return;
    }
    ++dm.Contador;
    Registro10(dm, totais.inicial, totais.final_);
}

// January: the sources of groups 720 and 721 open with what their old code
// of group 704 held, moved to them by two "94" movements. A source moved
// here keeps its final balance from this step alone.
QStringList fontesAntigas(TModuloGerador& dm, const TPeriodoCaixa& mes, TCaixa& posicao)
{
    QStringList corrigidas;
    if (mes.fim.month() != 1)
        return corrigidas;
    std::vector<Fonte>& fontes = posicao.fontes;
    const auto fonte = [&posicao](const QString& codigo) { return posicao.fonte(codigo); };
    dm.Abrir_Consulta(QStringLiteral("SELECT SUBSTRING(DD.FONINDUSO FROM 1 FOR 1) || '704' || "
                                     "SUBSTRING(DD.FONCODIGO FROM 1 FOR 3) AS ANTIGA, ")
                          + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false) + QStringLiteral(" AS FONTE, ")
                          + MovimentosCaixa::Sql_Saldos_Caixa() + Escritores::Sql_Detalhes_Caixa(dm)
                          + QStringLiteral(" AND TRIM(DD.FONGRUPO) IN ('720', '721') GROUP BY 1, 2 ORDER BY 1, 2"),
                      dm.CdsAux1, mes.valores);
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const QString antiga = dm.CdsAux1.FieldByName(QStringLiteral("ANTIGA")).AsString().trimmed();
        const QString codigo = dm.CdsAux1.FieldByName(QStringLiteral("FONTE")).AsString();
        const double p = dm.CdsAux1.FieldByName(QStringLiteral("INICIAL")).AsFloat();
        const double q = dm.CdsAux1.FieldByName(QStringLiteral("FINAL_")).AsFloat();
        if (!antiga.isEmpty() && Centavos(p) != 0) {
            if (Fonte* f = fonte(antiga))
                f->inicial += p;
            else
                fontes.push_back({antiga, p, 0});
            if (!fonte(codigo))
                fontes.push_back({codigo, 0, 0});
            posicao.novo_Movimento(antiga, QStringLiteral("2"), QStringLiteral("94"), QString(), QString(), QString(),
                                   p, antiga);
            posicao.novo_Movimento(codigo, QStringLiteral("1"), QStringLiteral("94"), QString(), QString(), QString(),
                                   p, antiga);
        }
        if (Fonte* f = fonte(codigo))
            f->final_ += q;
        else
            fontes.push_back({codigo, p, q});
        corrigidas << codigo;
    }
    return corrigidas;
}

const Escritores::TRegrasCaixa kRegras{.posicao = &posicaoPeloSaldo, .fontesDoAno = &fontesAntigas};

std::vector<TRegraLida> Regras() { return Escritores::Regras_CAIXA(kRegras); }

} // namespace CAIXA_2024_

void TdmGERA2024::GeraAM_CAIXA() { Escritores::GeraAM_CAIXA(*this, CAIXA_2024_::kRegras); }
