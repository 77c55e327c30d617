// 5.13 CAIXA: the entity's cash accounts as one cash position (10), split by
// funding source (11), with the month's movements of each source (12) and
// the revenue behind each cash revenue (13).
// Records: registro10 (the cash position), registro11 (a funding source),
// registro12 (a movement of the source), registro13 (the revenue behind a
// cash revenue).
#include "generators/common/arquivos/AM/CAIXA/CAIXA.h"

#include "generators/common/arquivos/AM/FonteDetalhe.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <vector>

namespace CAIXA_ {

struct Fonte {
    QString codigo;
    double inicial = 0, final_ = 0;
};

struct Movimento {
    QString codReduzido, fonte, tipo, entrSaida, descricao, outraConta, fonteOutra;
    double valor = 0;
    QString identificaFR;
};

struct Receita {
    QString codReduzido, natureza, fonte;
    double valor = 0;
};

double centavos(double v)
{
    return std::round(v * 100.0) / 100.0;
}

QString valor(double v)
{
    return Formata_Valor(centavos(v), 2);
}

// A transfer of the cash book between two different accounts, not one a
// credit order made.
const char* const kTransferencia =
    "(L.NTRANSF IS NOT NULL AND L.ORDCRE IS NULL AND TRIM(T.CONTAORIGEM) <> TRIM(T.CONTADESTINO))";

void registro10(TModuloGerador& dm, double inicial, double final_)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(inicial))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(final_)),
                    true);
}

void registro11(TModuloGerador& dm, const Fonte& f)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 7, f.codigo)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(f.inicial))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(f.final_)),
                    true);
}

void registro12(TModuloGerador& dm, const Movimento& m)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, m.codReduzido)
                        + Formata_Campo(QStringLiteral("ST"), 7, m.fonte)
                        + Formata_Campo(QStringLiteral("TF"), 1, m.tipo)
                        + Formata_Campo(QStringLiteral("TF"), 2, m.entrSaida)
                        + Formata_Campo(QStringLiteral("ST"), 50, m.descricao)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(m.valor))
                        + Formata_Campo(QStringLiteral("ST"), 20, m.outraConta)
                        + Formata_Campo(QStringLiteral("ST"), 7, m.fonteOutra)
                        + Formata_Campo(QStringLiteral("ST"), 3, m.identificaFR),
                    true);
}

void registro13(TModuloGerador& dm, const Receita& r)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("13"))
                        + Formata_Campo(QStringLiteral("ST"), 15, r.codReduzido)
                        + Formata_Campo(QStringLiteral("IN"), 2, QStringLiteral("2"))
                        + Formata_Campo(QStringLiteral("ST"), 2, QString())
                        + Formata_Campo(QStringLiteral("ST"), 8, r.natureza)
                        + Formata_Campo(QStringLiteral("ST"), 3, r.fonte.left(3))
                        + Formata_Campo(QStringLiteral("TF"), 4, QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(r.valor)),
                    true);
}

} // namespace CAIXA_

void Escritores::GeraAM_CAIXA(TModuloGerador& dm, const TRegrasCaixa& regras)
{
    using namespace CAIXA_;
    dm.Contador = 0;
    if (!dm.Abrir_Arquivo())
        return;
    const int mes = dm.mesAtu.toInt();
    const int ano = dm.AnoAtu.toInt();
    const QDate fim(ano, mes, ::Ultimo_Dia_Mes(mes, ano));
    const QDate inicioSaldo(ano, mes, mes == 1 ? 2 : 1);
    const QString caixa = QStringLiteral(" D.EMPRESA = :EMPRESA AND COALESCE(D.TIPOCONTABANCARIA_MA, 1) = 0 ")
                          + dm.SQL_Da_Base(QStringLiteral("D"));
    const QString saldos = QStringLiteral(
        "SUM(CASE WHEN O.DTLAN < :INISALDO THEN COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0) ELSE 0 END) AS INICIAL, "
        "SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) AS FINAL_ ");

    dm.Abrir_Consulta(QStringLiteral("SELECT COUNT(*) AS QTD FROM DESCON D WHERE ") + caixa, dm.CdsAux,
                      {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    if (dm.CdsAux.FieldByName(QStringLiteral("QTD")).AsInteger() < 1) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    const TModuloGerador::TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                                           {QStringLiteral("INISALDO"), Variant(inicioSaldo)},
                                           {QStringLiteral("FIM"), Variant(fim)}};

    // Record 10: one cash position over every cash account.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + saldos
                          + QStringLiteral(", SUM(ABS(COALESCE(O.CREDI, 0)) + ABS(COALESCE(O.DEBIT, 0))) AS VOLUME "
                                           "FROM DESCON D JOIN ORDCAI O ON O.CONTA = D.CONTA AND O.DTLAN <= :FIM WHERE ")
                          + caixa,
                      dm.CdsAux, periodo);
    const double inicial = centavos(dm.CdsAux.FieldByName(QStringLiteral("INICIAL")).AsFloat());
    const double final_ = centavos(dm.CdsAux.FieldByName(QStringLiteral("FINAL_")).AsFloat());
    const double volume = centavos(dm.CdsAux.FieldByName(QStringLiteral("VOLUME")).AsFloat());
    const bool temPosicao = inicial != 0 || final_ != 0 || (regras.posicaoPeloMovimento && volume != 0);

    // Record 11: per source of the details that have movements (an entry of
    // no amount moves nothing).
    const QString detalhes = QStringLiteral("FROM DESCON D "
                                            "JOIN DESCON_DETALHE DD ON DD.CONTA = D.CONTA AND DD.DB = D.DB "
                                            "JOIN ORDCAI O ON O.CONTA = DD.CONTA AND O.CONTAD = DD.CONTAD "
                                            "AND O.DTLAN <= :FIM AND (O.CREDI <> 0 OR O.DEBIT <> 0) "
                                            "WHERE D.DTLAN <= :FIM AND ")
                             + caixa;
    std::vector<Fonte> fontes;
    std::vector<Movimento> movimentos;
    const auto fonte = [&fontes](const QString& codigo) -> Fonte* {
        for (Fonte& f : fontes)
            if (f.codigo == codigo)
                return &f;
        return nullptr;
    };
    // January: the year opens the sources of groups 720 and 721 with what
    // their old code of group 704 held, moved to them by two "94" movements.
    // A source moved here keeps its final balance from this step alone.
    QStringList corrigidas;
    if (regras.fontesAntigasEmJaneiro && mes == 1) {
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
            if (!antiga.isEmpty() && centavos(p) != 0) {
                if (Fonte* f = fonte(antiga))
                    f->inicial += p;
                else
                    fontes.push_back({antiga, p, 0});
                if (!fonte(codigo))
                    fontes.push_back({codigo, 0, 0});
                const auto movimento = [&](const QString& f, const char* tipo) {
                    movimentos.push_back({QString::number(movimentos.size() + 1), f, QLatin1String(tipo),
                                          QStringLiteral("94"), QString(), QString(), QString(), p, antiga});
                };
                movimento(antiga, "2");
                movimento(codigo, "1");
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
    const QString transf = QString::fromLatin1(kTransferencia);
    // The other account of a transfer, or (the year's rule) only of a
    // transfer received or sent.
    const QString outra = dm.perfil().caixaOutraContaSoTransferencia
                              ? transf + QStringLiteral(" AND (L.CREDIT > 0 OR L.DEBIT > 0)")
                              : transf;
    const QString sqlMov =
        QStringLiteral("SELECT FONTE, TIPOMOV, TIPOES, OUTRACONTA, FONTEOUTRA, IDDEDUCAO, NATUREZA, "
                       "SUM(VALOR) AS VALOR FROM (SELECT DISTINCT L.REG AS NLANC, ")
        + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
        + QStringLiteral(" AS FONTE, "
                         "CASE WHEN L.DEBIT < 0 OR L.CREDIT > 0 THEN '1' "
                         "WHEN L.CREDIT < 0 OR L.DEBIT > 0 THEN '2' END AS TIPOMOV, "
                         "CASE WHEN L.CREDIT > 0 AND L.NTRANSF IS NULL AND RD.EXTRA = 'N' THEN '01' "
                         "WHEN L.CREDIT > 0 AND ")
        + transf + QStringLiteral(" THEN '03' WHEN L.DEBIT > 0 AND ") + transf
        + QStringLiteral(" THEN '04' "
                         "WHEN L.DEBIT > 0 AND L.NTRANSF IS NULL AND COALESCE(TRIM(L.CHEQN), '') <> 'DESCON' "
                         "THEN '06' "
                         "WHEN L.CREDIT < 0 AND L.NTRANSF IS NULL AND RD.CODRE LIKE '9%' AND RD.EXTRA = 'N' "
                         "THEN '08' ELSE '10' END AS TIPOES, "
                         "CASE WHEN ")
        + outra + QStringLiteral(" THEN COALESCE(NULLIF(TRIM(DO.CODIGO_TCE), ''), CAST(DO.CONTA AS VARCHAR(20))) "
                                 "END AS OUTRACONTA, CASE WHEN ")
        + outra + QStringLiteral(" THEN ") + dm.SQL_Fonte_Recurso(QStringLiteral("DDO"), false)
        + QStringLiteral(" END AS FONTEOUTRA, "
                         "CASE WHEN L.CREDIT < 0 AND RD.CODRE LIKE '9%' THEN SUBSTRING(RD.CODRE FROM 1 FOR 2) "
                         "END AS IDDEDUCAO, "
                         "SUBSTRING(REPLACE(CASE WHEN L.CREDIT < 0 AND R.FICHADEDUZ IS NOT NULL THEN RTD.CODRE_ORIGEM "
                         "WHEN L.CREDIT <> 0 THEN RT.CODRE_ORIGEM END, '.', '') FROM 1 FOR 8) AS NATUREZA, "
                         "CASE WHEN L.DEBIT <> 0 THEN ABS(L.DEBIT) ELSE ABS(L.CREDIT) END AS VALOR "
                         "FROM LIVRO_CAIXA(:INISALDO, :FIM) L "
                         "JOIN DESCON D ON D.CONTA = L.CONTA "
                         "JOIN DESCON_DETALHE DD ON DD.CONTA = L.CONTA AND DD.CONTAD = L.CONTAD AND DD.DB = L.DB "
                         "LEFT JOIN RECEIT R ON R.ORDCRE = L.ORDCRE AND R.CONTA = L.CONTA AND R.CONTAD = L.CONTAD "
                         "AND R.DB = L.DB "
                         "LEFT JOIN RECDIS RD ON RD.FICHA = R.FICHA "
                         "LEFT JOIN RECDIS RDD ON RDD.FICHA = R.FICHADEDUZ "
                         "LEFT JOIN RECTAB RT ON RT.CODRE = RD.CODRE "
                         "LEFT JOIN RECTAB RTD ON RTD.CODRE = RDD.CODRE "
                         "LEFT JOIN TRANSFERENCIA T ON T.NTRANSF = L.NTRANSF AND T.DB = L.DB "
                         "LEFT JOIN DESCON DO ON CAST(DO.CONTA AS VARCHAR(20)) = "
                         "TRIM(CASE WHEN L.DEBIT > 0 THEN T.CONTADESTINO ELSE T.CONTAORIGEM END) "
                         "LEFT JOIN DESCON_DETALHE DDO ON DDO.CONTA = DO.CONTA AND CAST(DDO.CONTAD AS VARCHAR(20)) = "
                         "TRIM(CASE WHEN L.DEBIT > 0 THEN T.CONTADDESTINO ELSE T.CONTADORIGEM END) AND DDO.DB = L.DB "
                         "WHERE (L.DEBIT <> 0 OR L.CREDIT <> 0) AND D.DTLAN <= :FIM "
                         "AND (D.DATA_ENCERRA IS NULL OR (EXTRACT(YEAR FROM D.DATA_ENCERRA) = :ANO "
                         "AND EXTRACT(MONTH FROM D.DATA_ENCERRA) >= :MES)) AND ")
        + caixa
        + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7");
    TModuloGerador::TValores valoresMov = periodo;
    valoresMov.emplace_back(QStringLiteral("ANO"), Variant(qint64(ano)));
    valoresMov.emplace_back(QStringLiteral("MES"), Variant(qint64(mes)));
    dm.Abrir_Consulta(sqlMov, dm.CdsAux2, valoresMov);

    std::vector<Receita> receitas;
    for (const Fonte& f : fontes) {
        for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
            auto campo = [&dm](const char* n) { return dm.CdsAux2.FieldByName(QString::fromLatin1(n)).AsString(); };
            if (campo("FONTE") != f.codigo)
                continue;
            const QString tipo = campo("TIPOMOV");
            const QString outraConta = campo("OUTRACONTA");
            const QString fonteOutra = campo("FONTEOUTRA");
            QString codigo = campo("TIPOES");
            // Money of the year's sources moved into those of earlier years.
            if ((tipo == QLatin1String("2") && f.codigo.startsWith(QLatin1Char('1'))
                 && fonteOutra.startsWith(QLatin1Char('2')))
                || (tipo == QLatin1String("1") && f.codigo.startsWith(QLatin1Char('2'))
                    && fonteOutra.startsWith(QLatin1Char('1'))))
                codigo = QStringLiteral("94");
            const QString descricao = codigo == QLatin1String("10") ? QStringLiteral("Outras movimentações") : QString();
            const double v = dm.CdsAux2.FieldByName(QStringLiteral("VALOR")).AsFloat();
            Movimento* m = nullptr;
            for (Movimento& x : movimentos)
                if (x.fonte == f.codigo && x.tipo == tipo && x.entrSaida == codigo && x.outraConta == outraConta
                    && x.fonteOutra == fonteOutra)
                    m = &x;
            if (!m) {
                movimentos.push_back({QString::number(movimentos.size() + 1), f.codigo, tipo, codigo, descricao,
                                      outraConta, fonteOutra, 0, QString()});
                m = &movimentos.back();
            }
            m->valor += v;
            if (codigo != QLatin1String("01"))
                continue;
            const QString natureza = campo("NATUREZA");
            Receita* r = nullptr;
            for (Receita& x : receitas)
                if (x.codReduzido == m->codReduzido && x.natureza == natureza && x.fonte == f.codigo)
                    r = &x;
            if (!r) {
                receitas.push_back({m->codReduzido, natureza, f.codigo, 0});
                r = &receitas.back();
            }
            r->valor += v;
        }
    }

    if (temPosicao) {
        ++dm.Contador;
        registro10(dm, inicial, final_);
    } else if (!regras.posicaoPeloMovimento)
        fontes.clear();
    // The cash accounts whose details have no funding source, named in the
    // warnings of the blank source's records.
    QString semFonte;
    if (std::any_of(fontes.begin(), fontes.end(), [](const Fonte& f) { return f.codigo.trimmed().isEmpty(); })) {
        dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT D.CONTA ") + detalhes + QStringLiteral(" AND COALESCE(TRIM(")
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
        registro11(dm, f);
        for (const Movimento& m : movimentos) {
            if (m.fonte != f.codigo || centavos(m.valor) == 0)
                continue;
            ++dm.Contador;
            avisar(m.fonte, "12");
            registro12(dm, m);
            if (m.entrSaida != QLatin1String("01"))
                continue;
            for (const Receita& r : receitas) {
                if (r.codReduzido != m.codReduzido)
                    continue;
                ++dm.Contador;
                registro13(dm, r);
            }
        }
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
