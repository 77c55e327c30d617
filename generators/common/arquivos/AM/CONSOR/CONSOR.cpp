// 5.03 CONSOR: the consortia of the entity registered in the month (10), the
// apportionment transfers (20), the consortia's accountability (30) and, in
// December, the balances of their accounts (40).
// Records: registro10 (a consortium), registro20 (its apportionment
// transfers), registro30 (its accountability), registro40 (its balances).
#include "generators/common/arquivos/AM/CONSOR/CONSOR.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace CONSOR_ {

using CamposCds::campo;
using CamposCds::valor;
using TValores = TModuloGerador::TValores;

// A consortium registered in the month: the current row of CdsAux. Only
// the other activity (99) is described.
void registro10(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString atuacao = campo(cds, "ATUACAO");
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "INSMF")))
                        + Formata_Campo(QStringLiteral("ST"), 2, atuacao)
                        + Formata_Campo(QStringLiteral("ST"), 150,
                                        atuacao.trimmed() == QLatin1String("99") ? campo(cds, "DESC_ATUACAO")
                                                                                 : QString()),
                    true);
}

// A transfer per source: the current row of CdsAux1.
void registro20(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("ST"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "CNPJ")))
                        + Formata_Campo(QStringLiteral("IN"), 7, campo(cds, "FONTE_RECURSO"))
                        + Formata_Campo(QStringLiteral("IN"), 4, campo(cds, "CODCO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "REPASSE"))
                        + Formata_Campo(QStringLiteral("IN"), 1, campo(cds, "PRESTACAO")),
                    true);
}

// The accountability per function, nature and source: the current row of
// CdsAux2.
void registro30(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux2;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "INSMF")))
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(cds, "MESREF"))
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(cds, "FUNCAO"))
                        + Formata_Campo(QStringLiteral("ST"), 3, campo(cds, "SUBFUNCAO"))
                        + Formata_Campo(QStringLiteral("IN"), 6, Somente_Numeros(campo(cds, "NATUREZA")))
                        + Formata_Campo(QStringLiteral("ST"), 2, campo(cds, "SUBELEMENTO"))
                        + Formata_Campo(QStringLiteral("IN"), 7, campo(cds, "FONTE_RECURSO"))
                        + Formata_Campo(QStringLiteral("IN"), 4, campo(cds, "CODCO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "EMPENHADO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "EMPENHADOA"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "LIQUIDADO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "LIQUIDADOA"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "PAGO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "PAGOA")),
                    true);
}

// The balance of a source, transferred less paid: the current row of
// CdsAux3.
void registro40(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux3;
    const double saldo =
        cds.FieldByName(QStringLiteral("REPASSADO")).AsFloat() - cds.FieldByName(QStringLiteral("PAGO")).AsFloat();
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("40"))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "INSMF")))
                        + Formata_Campo(QStringLiteral("IN"), 7, campo(cds, "FONTE_RECURSO"))
                        + Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(saldo, 2)),
                    true);
}

// December's balances per consortium and source: what the detail rows of
// the exercise's accountability received less what their budget lines paid,
// both summed over the same rows.
QString sqlRecebidoMenosPago(const TModuloGerador& dm)
{
    return QStringLiteral("SELECT b.insmf, ") + dm.SQL_Fonte_Recurso(QStringLiteral("a"), true)
           + QStringLiteral(" AS fonte_recurso, COALESCE(SUM(p.vlr_recebido), 0) AS repassado, "
                            "COALESCE(SUM(a.vlr_pago), 0) AS pago "
                            "FROM consorcio_ficha a "
                            "JOIN consorcio e ON e.pk_consorcio = a.fk_consorcio "
                            "JOIN contratos c ON c.pk_contratos = e.fk_contratos "
                            "JOIN desfor b ON b.codif = c.fk_codif AND b.db = c.db "
                            "JOIN consorcio_pdetalhe p ON p.fk_consorcio_ficha = a.pk_consorcio_ficha "
                            "JOIN consorcio_prest r ON r.pk_consorcio_prest = p.fk_consorcio_prest "
                            "WHERE e.empresa = :EMPRESA AND r.anoref = :ANOREF "
                            "GROUP BY e.pk_consorcio, b.insmf, 2 ORDER BY 1, 2");
}

} // namespace CONSOR_

void Escritores::GeraAM_CONSOR(TModuloGerador& dm, const TRegrasConsorcio& regras)
{
    using namespace CONSOR_;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    const TValores periodo{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("MES"), Variant(qint64(dm.mesAtu.toInt()))},
                           {QStringLiteral("ANO"), Variant(qint64(dm.AnoAtu.toInt()))}};
    // The accountability's month and year are texts.
    TValores periodoPrest = periodo;
    periodoPrest.emplace_back(QStringLiteral("MESREF"), Variant(dm.mesAtu));
    periodoPrest.emplace_back(QStringLiteral("ANOREF"), Variant(dm.AnoAtu));

    // Record 10.
    const QString juncao = regras.cadastroSemFornecedor ? QStringLiteral("LEFT JOIN ") : QStringLiteral("JOIN ");
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT f.insmf, a.atuacao, a.desc_atuacao "
                                     "FROM consorcio a ")
                          + juncao + QStringLiteral("contratos c ON c.pk_contratos = a.fk_contratos ") + juncao
                          + QStringLiteral("desfor f ON f.codif = c.fk_codif AND f.db = c.db "
                                           "WHERE a.empresa = :EMPRESA "
                                     "AND EXTRACT(MONTH FROM a.dt_cadastro) = :MES "
                                     "AND EXTRACT(YEAR FROM a.dt_cadastro) = :ANO"),
                      dm.CdsAux, periodo);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        registro10(dm);
        ++dm.Contador;
        dm.Proximo_Registro();
    }

    // Record 20.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT cnpj, fonte_recurso, codCO, prestacao, SUM(repasse) AS repasse FROM ("
                       "SELECT f.insmf AS cnpj, ")
            + dm.SQL_Fonte_Recurso(QStringLiteral("c"), false)
            + QStringLiteral(" AS fonte_recurso, COALESCE(c.fonro, 0) AS codCO, "
                             "CASE WHEN EXISTS (SELECT 1 FROM consorcio_prest p WHERE p.fk_consorcio = e.pk_consorcio "
                             "AND p.mesref = :MESREF AND p.anoref = :ANOREF) THEN '1' ELSE '2' END AS prestacao, "
                             "e.pk_consorcio, COALESCE(v.vapag, 0) AS repasse "
                             "FROM consorcio e "
                             "JOIN contratos d ON d.pk_contratos = e.fk_contratos "
                             "JOIN despes b ON b.fk_contratos = d.pk_contratos "
                             "JOIN desdis c ON c.ficha = b.ficha AND c.db = b.db "
                             "JOIN desfor f ON f.codif = d.fk_codif AND f.db = d.db "
                             "LEFT JOIN viewvapag v ON v.empresa = e.empresa AND v.pkemp = b.pkemp "
                             "AND v.ficha = b.ficha "
                             "AND EXTRACT(MONTH FROM v.dtpag) = :MES AND EXTRACT(YEAR FROM v.dtpag) = :ANO "
                             "AND SUBSTRING(c.catec FROM 8 FOR 2) = '70' "
                             "AND SUBSTRING(c.catec FROM 5 FOR 2) IN ('71', '73', '74') "
                             "WHERE e.empresa = :EMPRESA")
            + (regras.linhasDoRepasse ? regras.linhasDoRepasse() : QString())
            + QStringLiteral(") GROUP BY 1, 2, 3, 4"),
        dm.CdsAux1, periodoPrest);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux1.RecordCount(), false);
    for (; !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        registro20(dm);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }

    // Record 30.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT b.insmf, e.mesref, SUBSTRING(d.cfpro FROM 1 FOR 2) AS funcao, "
                       "SUBSTRING(d.cfpro FROM 4 FOR 3) AS subfuncao, "
                       "SUBSTRING(f.catec FROM 1 FOR 9) AS natureza, SUBSTRING(f.catec FROM 11 FOR 2) AS subelemento, ")
            + dm.SQL_Fonte_Recurso(QStringLiteral("d"), true)
            + QStringLiteral(" AS fonte_recurso, COALESCE(d.fonro, 0) AS codCO, a.pk_consorcio, "
                             "SUM(f.vlr_empenhado) AS empenhado, SUM(f.vlr_empenhadoa) AS empenhadoa, "
                             "SUM(f.vlr_liquidado) AS liquidado, SUM(f.vlr_liquidadoa) AS liquidadoa, "
                             "SUM(f.vlr_pago) AS pago, SUM(f.vlr_pagoa) AS pagoa "
                             "FROM consorcio a "
                             "JOIN contratos c ON c.pk_contratos = a.fk_contratos "
                             "JOIN desfor b ON b.codif = c.fk_codif AND b.db = c.db "
                             "JOIN consorcio_prest e ON e.fk_consorcio = a.pk_consorcio "
                             "JOIN consorcio_pdetalhe f ON f.fk_consorcio_prest = e.pk_consorcio_prest "
                             "JOIN consorcio_ficha d ON d.pk_consorcio_ficha = f.fk_consorcio_ficha "
                             "LEFT JOIN tabcatec g ON g.catec = f.catec "
                             "WHERE a.empresa = :EMPRESA AND e.mesref = :MESREF AND e.anoref = :ANOREF "
                             "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9"),
        dm.CdsAux2,
        {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}, {QStringLiteral("MESREF"), Variant(dm.mesAtu)},
         {QStringLiteral("ANOREF"), Variant(dm.AnoAtu)}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux2.RecordCount(), false);
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        registro30(dm);
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }

    // Record 40: the balances at the end of the exercise.
    if (dm.mesAtu == QLatin1String("12")) {
        dm.Abrir_Consulta(regras.saldo == TSaldoConsorcio::RecebidoMenosPago ? sqlRecebidoMenosPago(dm) :
                          QStringLiteral("SELECT DISTINCT b.insmf, ")
                              + dm.SQL_Fonte_Recurso(QStringLiteral("a"), true)
                              + QStringLiteral(" AS fonte_recurso, "
                                               "COALESCE(e.ente_repassado, 0) AS repassado, "
                                               "COALESCE((SELECT SUM(p.vlr_pago) FROM consorcio_pdetalhe p "
                                               "JOIN consorcio_ficha x ON x.pk_consorcio_ficha = p.fk_consorcio_ficha "
                                               "WHERE x.fk_consorcio = e.pk_consorcio AND p.db = a.db), 0) AS pago "
                                               "FROM consorcio_ficha a "
                                               "JOIN consorcio e ON e.pk_consorcio = a.fk_consorcio "
                                               "JOIN contratos c ON c.pk_contratos = e.fk_contratos "
                                               "JOIN desfor b ON b.codif = c.fk_codif AND b.db = c.db "
                                               "WHERE e.empresa = :EMPRESA "
                                               "AND EXISTS (SELECT 1 FROM consorcio_prest p WHERE "
                                               "p.fk_consorcio = e.pk_consorcio AND p.anoref = :ANOREF)"),
                          dm.CdsAux3,
                          {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
                           {QStringLiteral("ANOREF"), Variant(dm.AnoAtu)}});
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux3.RecordCount(), false);
        for (; !dm.CdsAux3.Eof(); dm.CdsAux3.Next()) {
            registro40(dm);
            ++dm.Contador;
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
            dm.Processar_Mensagens();
        }
    }
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

std::vector<TRegraLida> Escritores::Regras_CONSOR(const TRegrasConsorcio& regras)
{
    const QString p = QStringLiteral("arquivos/AM/CONSOR/CONSOR.h TRegrasConsorcio");
    return {TRegraLida{p, QStringLiteral("saldo"), regras.saldo == TSaldoConsorcio::RecebidoMenosPago ? QStringLiteral("RecebidoMenosPago") : QStringLiteral("RepassadoMenosPago")},
            Regra_Valor(p, "cadastroSemFornecedor", regras.cadastroSemFornecedor)};
}
