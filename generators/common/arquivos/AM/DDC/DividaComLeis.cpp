// DDC of the layouts whose laws and registered debts are records of their
// own: the laws of the month that authorised debts (10), the debts
// registered in the month (20), the movements and balances of the month of
// every debt registered in it or with a balance at the previous month's end
// (30) and, for a pension fund, the balance of its debt accounts (40).
// Unlike the newer layouts: there are no credit operations' forecasts in
// December; the contract's number of a debt without contract is its act's;
// the kind of entry of group 2, types 10 and 11, is 05; the sub-kind is the
// origin 1 or 2 whatever the kind; the contracting is the movements of kind
// 1 only.
// Records: registro10, registro20, registro30, registro40.
#include "generators/common/arquivos/AM/DDC/DividaComLeis.h"

#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"


#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace DividaComLeis_ {

using CamposCds::campo;

// Where the body's code is set: the accounting module, or the generator's
// configuration, named as the year names it.
QString ondeEntidade(const QString& modulo)
{
    return QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> ENTIDADES CONTÁBEIS... OU ") + modulo
           + QStringLiteral(" >> CONFIGURAÇÕES >> ENTIDADES");
}

// The court's kind of entry of the debt `a` by its origin, nature, group
// and type; null when the combination is none of the court's.
const char* const kTipoLancamento =
    "CASE "
    "WHEN a.ORIGEM = '1' AND a.NATUREZA = 1 AND a.GRUPO = 98 AND a.TIPO = 98 THEN '01' "
    "WHEN a.ORIGEM = '1' AND a.NATUREZA = 2 THEN CASE "
    "WHEN a.GRUPO = 1 THEN CASE WHEN a.TIPO = 1 THEN '03' WHEN a.TIPO = 2 THEN '06' WHEN a.TIPO IN (3, 20) THEN '21' "
    "WHEN a.TIPO IN (4, 5) THEN '16' WHEN a.TIPO = 27 THEN '22' WHEN a.TIPO = 25 THEN '08' "
    "WHEN a.TIPO = 28 THEN '04' END "
    "WHEN a.GRUPO = 2 THEN CASE WHEN a.TIPO IN (10, 11) THEN '05' END "
    "WHEN a.GRUPO = 4 THEN CASE WHEN a.TIPO = 6 THEN '10' WHEN a.TIPO = 7 THEN '12' WHEN a.TIPO IN (8, 26) THEN '11' "
    "WHEN a.TIPO = 19 THEN '09' WHEN a.TIPO = 21 THEN '13' WHEN a.TIPO = 22 THEN '14' WHEN a.TIPO = 9 THEN '15' END "
    "WHEN a.GRUPO = 99 THEN CASE WHEN a.TIPO = 23 THEN '02' WHEN a.TIPO = 24 THEN '07' WHEN a.TIPO = 99 THEN '15' END "
    "END "
    "WHEN a.ORIGEM = '2' AND a.NATUREZA = 2 AND a.GRUPO = 1 AND a.TIPO = 12 THEN '16' "
    "WHEN a.ORIGEM = '3' AND a.NATUREZA = 3 AND a.GRUPO IN (5, 6) AND a.TIPO BETWEEN 13 AND 18 THEN '17' "
    "WHEN a.ORIGEM = '3' AND a.NATUREZA = 4 AND a.GRUPO IN (5, 6) AND a.TIPO BETWEEN 13 AND 18 THEN '21' "
    "END";

// `coluna` in the run's month of the exercise (binds :MES and :ANO).
QString noMes(const QString& coluna)
{
    return QStringLiteral(" (EXTRACT(MONTH FROM ") + coluna + QStringLiteral(") = :MES AND EXTRACT(YEAR FROM ")
           + coluna + QStringLiteral(") = :ANO) ");
}

// The debt `a` with its entity `b` and contract `c`: the body's code, the
// contract's number and signature date (a debt of another nature: its act's).
const QString kColunas = QStringLiteral(
    "a.PKDIV, a.ORIGEM, LPAD(b.CODAUDESP, 2, '0') AS ORGAO, CASE WHEN a.NATUREZA = 2 THEN "
    "COALESCE(NULLIF(c.CONTRATO_XML, ''), NULLIF(c.CONTRATONUM, ''), c.CODIGO) ELSE a.NATO_OUTROS END AS NUMERO, "
    "CASE WHEN a.NATUREZA = 2 THEN c.DTASSI ELSE a.DTATO_OUTROS END AS ASSINATURA ");
const QString kJuncoes = QStringLiteral("FROM DIVIDA a LEFT JOIN TABEMPRESA b ON b.EMPRESA = a.EMPRESA "
                                        "LEFT JOIN CONTRATOS c ON c.CODIGO = a.CONTRATO ");

// The record's type and body's code, a blank code logged under the record.
QString abertura(TModuloGerador& dm, const QString& modulo, TClientDataSet& cds, const char* tipo)
{
    if (campo(cds, "ORGAO").trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(") + QString::fromLatin1(tipo) + QStringLiteral(") CÓDIGO DO ÓRGÃO TCE"),
                       QStringLiteral("NÃO INFORMADO."), ondeEntidade(modulo), false});
    return Formata_Campo(QStringLiteral("TF"), 2, QString::fromLatin1(tipo))
           + Formata_Campo(QStringLiteral("ST"), 2, campo(cds, "ORGAO"));
}

QString contrato(TClientDataSet& cds)
{
    return Formata_Campo(QStringLiteral("ST"), 30, campo(cds, "NUMERO"))
           + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(cds, "ASSINATURA"));
}

// A law of the month: its date is also the publication's.
void registro10(TModuloGerador& dm, const QString& modulo, TClientDataSet& cds)
{
    const QString lei = CamposCds::data(cds, "LEI_DATA");
    dm.Gravar_Linha(abertura(dm, modulo, cds, "10") + Formata_Campo(QStringLiteral("ST"), 6, campo(cds, "LEI"))
                        + Formata_Campo(QStringLiteral("DS"), 8, lei) + Formata_Campo(QStringLiteral("DS"), 8, lei),
                    true);
}

// A debt registered in the month, its law only when it has one.
void registro20(TModuloGerador& dm, const QString& modulo, TClientDataSet& cds)
{
    const bool comLei = campo(cds, "LEI_EXISTE") == QLatin1String("S");
    dm.Gravar_Linha(abertura(dm, modulo, cds, "20") + contrato(cds)
                        + Formata_Campo(QStringLiteral("IN"), 1, comLei ? QStringLiteral("1") : QStringLiteral("2"))
                        + Formata_Campo(QStringLiteral("ST"), 6, comLei ? campo(cds, "LEI") : QString())
                        + Formata_Campo(QStringLiteral("DS"), 8, comLei ? CamposCds::data(cds, "LEI_DATA") : QString())
                        + Formata_Campo(QStringLiteral("ST"), 1000, campo(cds, "OBJETO"))
                        + Formata_Campo(QStringLiteral("ST"), 500, campo(cds, "DESCRICAO")),
                    true);
}

// A debt's month: the movements' sums come absolute, the balances signed.
void registro30(TModuloGerador& dm, const QString& modulo, TClientDataSet& cds)
{
    const QString origem = campo(cds, "ORIGEM");
    const bool cancelou = Arredonda(cds.FieldByName(QStringLiteral("CANCELAMENTO")).AsFloat(), 2) != 0;
    const auto valor = [&cds](const char* nome) {
        return Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, nome));
    };
    dm.Gravar_Linha(
        abertura(dm, modulo, cds, "30") + contrato(cds)
            + Formata_Campo(QStringLiteral("ST"), 2, campo(cds, "TIPOLANCAMENTO").rightJustified(2, QLatin1Char('0')))
            + Formata_Campo(QStringLiteral("ST"), 1,
                            origem == QLatin1String("1") || origem == QLatin1String("2") ? origem : QString())
            + Formata_Campo(QStringLiteral("IN"), 1, campo(cds, "TIPODOC"))
            + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "DOCUMENTO")))
            + Formata_Campo(QStringLiteral("ST"), 500, cancelou ? campo(cds, "JUSTIFICATIVA") : QString())
            + valor("ANTERIOR") + valor("CONTRATACAO") + valor("AMORTIZACAO") + valor("CANCELAMENTO")
            + valor("ENCAMPACAO") + valor("ATUALIZACAO") + valor("ATUAL"),
        true);
}

// The pension fund's balance of its debt: its own journal on the accounts
// of the debt statement's item, up to the month and before it (another
// fund's lines are that fund's debt); the current balance only when above
// zero.
void registro40(TModuloGerador& dm)
{
    const auto soma = [](const char* comparacao) {
        return QStringLiteral("COALESCE(SUM(CASE WHEN EXTRACT(MONTH FROM cd.DATAE) ") + QString::fromLatin1(comparacao)
               + QStringLiteral(" :MES THEN COALESCE(cd.CREDI, 0) - COALESCE(cd.DEBIT, 0) ELSE 0 END), 0)");
    };
    TClientDataSet& cds = dm.CdsAux4;
    // The entity's row of the run's base only: another base's entity of the
    // same code would count each journal line once more.
    TModuloGerador::TValores valores = TModuloGerador::Valores_Da_Base();
    valores.emplace_back(QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade)));
    valores.emplace_back(QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt())));
    valores.emplace_back(QStringLiteral("ANO"), Variant(dm.AnoAtu));
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + soma("<=") + QStringLiteral(" AS ATUAL, ") + soma("<")
                          + QStringLiteral(" AS ANTERIOR FROM CONDIA_TCE cd JOIN CONPLA_TCE cp ON cp.BALCO = cd.BALCO "
                                           "JOIN TABEMPRESA te ON te.EMPRESA = cd.UG WHERE te.TIPO = 8 AND cd.UG = :EMPRESA "
                                           "AND cd.BALCO IN (SELECT s.BALCO FROM STN_SQL s WHERE s.ANEXO = 'RGF02_PR' "
                                           "AND s.EXERCICIO = :ANO AND s.ITEM = 2 AND s.TIPO IN ('U', 'S'))")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("te")),
                      cds, valores);
    const bool positivo = cds.FieldByName(QStringLiteral("ATUAL")).AsFloat() > 0;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("40"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("IN"), 1, positivo ? QStringLiteral("1") : QStringLiteral("2"))
                        + Formata_Campo(QStringLiteral("VL"), 14, CamposCds::valorArredondado(cds, "ANTERIOR"))
                        + Formata_Campo(QStringLiteral("VL"), 14,
                                        positivo ? CamposCds::valorArredondado(cds, "ATUAL") : QStringLiteral("0,00")),
                    true);
}

// The sum of the debt's movements of `tipos` in the month.
QString movimentos(const char* tipos)
{
    return QStringLiteral("COALESCE((SELECT SUM(m.VALOR) FROM DIVIDA_PARCELA p JOIN DIVIDA_PARCELA_MOV m "
                          "ON m.PKDIVPARC = p.PKDIVPARC WHERE p.PKDIV = a.PKDIV AND m.TIPO_LAN IN (")
           + QString::fromLatin1(tipos) + QStringLiteral(") AND") + noMes(QStringLiteral("m.DTLAN"))
           + QStringLiteral("), 0)");
}

// The debt's installments' balance at the date bound as `data`.
QString saldoEm(const char* data)
{
    return QStringLiteral("COALESCE((SELECT SUM(r.SALDO_ATUAL) FROM DIVIDA_PARCELA_RESUMO(:%1) r "
                          "WHERE r.PKDIV = a.PKDIV), 0)")
        .arg(QLatin1String(data));
}

} // namespace DividaComLeis_

QString Escritores::Contrato_DDC(TClientDataSet& cds)
{
    return DividaComLeis_::contrato(cds);
}

std::vector<TRegraLida> Escritores::Regras_DDC(const char* tiposAtualizacao)
{
    return {Regra_Valor(QStringLiteral("arquivos/AM/DDC/DividaComLeis.h TRegistrosDDC"), "tiposAtualizacao",
                        QString::fromLatin1(tiposAtualizacao))};
}

std::vector<TRegraLida> Escritores::Regras_DDC_Com_Leis(const QString& modulo)
{
    std::vector<TRegraLida> r = Regras_DDC(TRegistrosDDC{}.tiposAtualizacao);
    r.push_back({QStringLiteral("arquivos/AM/DDC/DividaComLeis.h GeraAM_DDC_Com_Leis"), QStringLiteral("modulo"),
                 QLatin1Char('"') + modulo + QLatin1Char('"'), TTipoRegra::Palavras});
    return r;
}

void Escritores::GeraAM_DDC_Com_Leis(TModuloGerador& dm, TListasRemessa& listas, const QString& modulo)
{
    using namespace DividaComLeis_;
    GeraAM_DDC_Registros(dm, listas,
                         {.registro10 = [&](TClientDataSet& cds) { registro10(dm, modulo, cds); },
                          .registro20 = [&](TClientDataSet& cds) { registro20(dm, modulo, cds); },
                          .registro30 = [&](TClientDataSet& cds) { registro30(dm, modulo, cds); }});
}

void Escritores::GeraAM_DDC_Registros(TModuloGerador& dm, TListasRemessa& listas, const TRegistrosDDC& registros)
{
    using namespace DividaComLeis_;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    const int ano = dm.AnoAtu.toInt();
    const int mes = dm.mesAtu.toInt();
    const TModuloGerador::TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(mes))},
                           {QStringLiteral("ANO"), Variant(qint64(ano))}};
    // The previous month's end (31 December of the year before in January)
    // and the month's; the closing month 13 has no day of its own, both are
    // 31 December (and "13" matches no month below).
    TModuloGerador::TValores comSaldos = valores;
    const QDate inicio(ano, qMin(mes, 12), 1);
    const QDate fim = inicio.addMonths(1).addDays(-1);
    comSaldos.push_back({QStringLiteral("ANTERIOR"), Variant(mes >= 13 ? fim : inicio.addDays(-1))});
    comSaldos.push_back({QStringLiteral("FIM"), Variant(fim)});
    const QString inscrita = noMes(QStringLiteral("a.DATA_INSCR"));
    const auto passo = [&dm] {
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    };

    // Record 10: the debts authorised by a law of the month.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT a.PKDIV, LPAD(b.CODAUDESP, 2, '0') AS ORGAO, a.LEI, a.LEI_DATA ")
                       + kJuncoes + QStringLiteral("WHERE a.EMPRESA = :EMPRESA AND a.LEI_EXISTE = 'S' AND")
                       + noMes(QStringLiteral("a.LEI_DATA")) + QStringLiteral("ORDER BY 1"),
                   dm.CdsAux, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    for (; !dm.CdsAux.Eof(); dm.CdsAux.Next()) {
        registros.registro10(dm.CdsAux);
        ++dm.Contador;
        passo();
    }

    // Record 20: the debts registered in the month.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT ") + kColunas
                       + QStringLiteral(", a.LEI_EXISTE, a.LEI, a.LEI_DATA, "
                                        "CAST(SUBSTRING(a.OBJETODIVIDA FROM 1 FOR 1000) AS VARCHAR(1000)) AS OBJETO, "
                                        "a.DESCRICAO ")
                       + kJuncoes + QStringLiteral("WHERE a.EMPRESA = :EMPRESA AND") + inscrita
                       + QStringLiteral("ORDER BY 1"),
                   dm.CdsAux2, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(), false);
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        registros.registro20(dm.CdsAux2);
        ++dm.Contador;
        passo();
    }

    // Record 30: the debts registered in the month or with a balance at the
    // previous month's end.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT ") + kColunas
            + QStringLiteral(", f.CODIF, CASE f.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 END AS TIPODOC, "
                             "f.INSMF AS DOCUMENTO, ")
            + QLatin1String(kTipoLancamento)
            + QStringLiteral(" AS TIPOLANCAMENTO, (SELECT FIRST 1 m.DESCR FROM DIVIDA_PARCELA p "
                             "JOIN DIVIDA_PARCELA_MOV m ON m.PKDIVPARC = p.PKDIVPARC WHERE p.PKDIV = a.PKDIV "
                             "AND m.TIPO_LAN IN (3, 6, 9, 14, 16) AND")
            + noMes(QStringLiteral("m.DTLAN")) + QStringLiteral("ORDER BY m.DTLAN) AS JUSTIFICATIVA, ")
            + saldoEm("ANTERIOR") + QStringLiteral(" AS ANTERIOR, ABS(") + movimentos("1")
            + QStringLiteral(") AS CONTRATACAO, ABS(") + movimentos("4, 7, 10, 17, 18, 19")
            + QStringLiteral(") AS AMORTIZACAO, ABS(") + movimentos("3, 6, 9, 14, 16")
            + QStringLiteral(") AS CANCELAMENTO, ABS(") + movimentos("13") + QStringLiteral(") AS ENCAMPACAO, ABS(")
            + movimentos(registros.tiposAtualizacao) + QStringLiteral(") AS ATUALIZACAO, ") + saldoEm("FIM")
            + QStringLiteral(" AS ATUAL ") + kJuncoes
            + QStringLiteral("LEFT JOIN DESFOR f ON f.CODIF = a.CODIF WHERE a.EMPRESA = :EMPRESA AND (") + inscrita
            + QStringLiteral(" OR ") + saldoEm("ANTERIOR") + QStringLiteral(" > 0) ORDER BY 1"),
        dm.CdsAux3, comSaldos);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux3.RecordCount(), false);
    for (; !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
        const QString codif = campo(dm.CdsAux3, "CODIF");
        if (!codif.isEmpty())
            listas.Adicionar_Fornecedor_Remessa(codif);
        registros.registro30(dm.CdsAux3);
        ++dm.Contador;
        passo();
    }

    // Record 40, for the pension fund.
    if (dm.tipoOrgao == QLatin1String("05")) {
        registro40(dm);
        ++dm.Contador;
    }

    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}
