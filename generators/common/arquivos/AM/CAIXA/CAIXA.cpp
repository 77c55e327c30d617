// 5.13 CAIXA: the entity's cash accounts as one cash position (10), split by
// funding source (11), with the month's movements of each source (12) and
// the revenue behind each cash revenue (13).
// Records: MovimentosCaixa's, record 13 with the source's first three
// characters; a blank source is warned of.
#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"

#include "generators/common/arquivos/AM/CAIXA/MovimentosCaixa.h"
#include "generators/common/arquivos/AM/FonteDetalhe.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <vector>

namespace CAIXA_ {

using namespace MovimentosCaixa;

// Each source (11) with its movements (12) and revenues (13); a blank
// source is warned of.
void gravarFontes(TModuloGerador& dm, const TCaixa& caixa, const QDate& fim)
{
    const std::vector<Fonte>& fontes = caixa.fontes;
    // The cash accounts whose details have no funding source, named in the
    // warnings of the blank source's records.
    QString semFonte;
    if (std::any_of(fontes.begin(), fontes.end(), [](const Fonte& f) { return f.codigo.trimmed().isEmpty(); })) {
        dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT D.CONTA FROM DESCON D "
                                         "JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA AND DD.DB = D.DB "
                                         "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD "
                                         "AND O.DTLAN <= :FIM AND (O.CREDI <> 0 OR O.DEBIT <> 0) "
                                         "WHERE D.DTLAN <= :FIM AND ")
                              + Sql_Contas_Caixa(dm) + QStringLiteral(" AND COALESCE(TRIM(")
                              + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                              + QStringLiteral("), '') = '' ORDER BY 1"),
                          dm.CdsAux1,
                          {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("FIM"), Variant(fim)}});
        QStringList contas;
        for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
            contas << dm.CdsAux1.FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
        semFonte = contas.join(QStringLiteral(", "));
    }
    const auto avisar = [&dm, &semFonte](const QString& fonte, const char* registro) {
        if (fonte.trimmed().isEmpty())
            FonteDetalhe::Avisar_Em_Branco(dm, QLatin1String(registro), semFonte);
    };
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, int(fontes.size()), false);
    for (const Fonte& f : fontes) {
        ++dm.Contador;
        avisar(f.codigo, "11");
        Registro11(dm, f);
        for (const Movimento& m : caixa.movimentos) {
            if (m.fonte != f.codigo || Centavos(m.valor) == 0)
                continue;
            ++dm.Contador;
            avisar(m.fonte, "12");
            Registro12(dm, m);
            if (m.entrSaida != QLatin1String("01"))
                continue;
            for (const Receita& r : caixa.receitas) {
                if (r.codReduzido != m.codReduzido)
                    continue;
                ++dm.Contador;
                Registro13(dm, r, Registro13_Fonte_Tres());
            }
        }
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}

} // namespace CAIXA_

std::vector<TTabelaRegistro> Escritores::Tabelas_CAIXA()
{
    return MovimentosCaixa::Descrever(MovimentosCaixa::Registro13_Fonte_Tres());
}

void Escritores::GeraAM_CAIXA(TModuloGerador& dm, const TRegrasCaixa& regras)
{
    using namespace CAIXA_;
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    const TPeriodoCaixa mes = Periodo_Caixa(dm);
    const QDate& fim = mes.fim;
    const QDate& inicioSaldo = mes.inicio;
    const QString caixa = Sql_Contas_Caixa(dm);
    const QString saldos = QStringLiteral(
        "SUM(CASE WHEN O.DTLAN < :INISALDO THEN COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0) ELSE 0 END) AS INICIAL, "
        "SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS FINAL_ ");

    if (!Tem_Contas_Caixa(dm)) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    const TModuloGerador::TValores& periodo = mes.valores;

    // Record 10: one cash position over every cash account.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + saldos
                          + QStringLiteral(", SUM(ABS(COALESCE(O.CREDI, 0)) + ABS(COALESCE(O.DEBIT, 0))) AS VOLUME "
                                           "FROM DESCON D JOIN ORDCAI O ON O.CONTA = D.CONTA AND O.DTLAN <= :FIM WHERE ")
                          + caixa,
                      dm.CdsAux, periodo);
    const double inicial = Centavos(dm.CdsAux.FieldByName(QStringLiteral("INICIAL")).AsFloat());
    const double final_ = Centavos(dm.CdsAux.FieldByName(QStringLiteral("FINAL_")).AsFloat());
    const double volume = Centavos(dm.CdsAux.FieldByName(QStringLiteral("VOLUME")).AsFloat());
    const bool temPosicao = inicial != 0 || final_ != 0 || (regras.posicaoPeloMovimento && volume != 0);

    // Record 11: per source of the details that have movements (an entry of
    // no amount moves nothing).
    const QString detalhes = QStringLiteral("FROM DESCON D "
                                            "JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA AND DD.DB = D.DB "
                                            "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD "
                                            "AND O.DTLAN <= :FIM AND (O.CREDI <> 0 OR O.DEBIT <> 0) "
                                            "WHERE D.DTLAN <= :FIM AND ")
                             + caixa;
    TCaixa posicao;
    std::vector<Fonte>& fontes = posicao.fontes;
    const auto fonte = [&posicao](const QString& codigo) { return posicao.fonte(codigo); };
    // January: the year opens the sources of groups 720 and 721 with what
    // their old code of group 704 held, moved to them by two "94" movements.
    // A source moved here keeps its final balance from this step alone.
    QStringList corrigidas;
    if (regras.fontesAntigasEmJaneiro && fim.month() == 1) {
        dm.Abrir_Consulta(QStringLiteral("SELECT SUBSTRING(DD.FONINDUSO FROM 1 FOR 1) || '704' || "
                                         "SUBSTRING(DD.FONCODIGO FROM 1 FOR 3) AS ANTIGA, ")
                              + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false) + QStringLiteral(" AS FONTE, ")
                              + saldos + detalhes
                              + QStringLiteral(" AND TRIM(DD.FONGRUPO) IN ('720', '721') GROUP BY 1, 2 ORDER BY 1, 2"),
                          dm.CdsAux1, periodo);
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
                posicao.novo_Movimento(antiga, QStringLiteral("2"), QStringLiteral("94"), QString(), QString(),
                                       QString(), p, antiga);
                posicao.novo_Movimento(codigo, QStringLiteral("1"), QStringLiteral("94"), QString(), QString(),
                                       QString(), p, antiga);
            }
            if (Fonte* f = fonte(codigo))
                f->final_ += q;
            else
                fontes.push_back({codigo, p, q});
            corrigidas << codigo;
        }
    }
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
                          + QStringLiteral(" AS FONTE, ") + saldos + detalhes + QStringLiteral(" GROUP BY 1 ORDER BY 1"),
                      dm.CdsAux1, periodo);
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        const QString codigo = dm.CdsAux1.FieldByName(QStringLiteral("FONTE")).AsString();
        const double final_ = dm.CdsAux1.FieldByName(QStringLiteral("FINAL_")).AsFloat();
        if (corrigidas.contains(codigo))
            continue;
        if (Fonte* f = fonte(codigo))
            f->final_ += final_;
        else
            fontes.push_back({codigo, dm.CdsAux1.FieldByName(QStringLiteral("INICIAL")).AsFloat(), final_});
    }

    // Records 12 and 13: the month's cash book of the cash accounts.
    QStringList ordem;
    for (const Fonte& f : fontes)
        ordem << f.codigo;
    Acumular(dm, posicao, ordem, inicioSaldo, fim);

    if (temPosicao) {
        ++dm.Contador;
        Registro10(dm, inicial, final_);
    } else if (!regras.posicaoPeloMovimento)
        fontes.clear();
    gravarFontes(dm, posicao, fim);
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
