#include "generators/common/arquivos/AM/RSP/RestosDocumento.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/TDM.h"
#include "platform/decimal/Decimal.h"

#include <vector>

namespace RestosDocumento {

namespace RestosDocumento_ {

using CamposCds::campo;
using CamposCds::digitosData;

// A number as the document and the database may each write it.
QString semZeros(const QString& texto)
{
    QString t = texto.trimmed();
    while (t.size() > 1 && t.startsWith(QLatin1Char('0')))
        t.remove(0, 1);
    return t;
}

// Cents half away from zero, never through a binary fraction.
QString valor(const Decimal& v) { return v.rescaled(2).toString(QLatin1Char(',')); }
QString valor(TClientDataSet& cds, const char* nome)
{
    return valor(cds.FieldByName(QLatin1StringView(nome)).AsBCD());
}

// The configured commitment of the document's current row.
struct TResto {
    QString chave, numero, kwim, exercicio;
};

void registro10(TModuloGerador& dm, TClientDataSet& doc, const TResto& r)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 15, r.chave)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(doc, "COD_UNIDADE"))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(doc, "COD_UNIDADE_ORIG"))
                        + Formata_Campo(QStringLiteral("ST"), 22, r.numero)
                        + Formata_Campo(QStringLiteral("ST"), 4, r.exercicio)
                        + Formata_Campo(QStringLiteral("DS"), 8, CamposCds::data(doc, "DATA_EMP"))
                        + Formata_Campo(QStringLiteral("ST"), 21, campo(doc, "DOT_ORIG"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(doc, "VL_ORIG_EMP"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(doc, "SALDO_ANT_PROC"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(doc, "SALDO_ANT_NPROC")),
                    true);
}

// CdsAux1's current row: a source of the commitment.
void registro11(TModuloGerador& dm, const TResto& r)
{
    TClientDataSet& cds = dm.CdsAux1;
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("ST"), 15, r.chave)
                        + Formata_Campo(QStringLiteral("TF"), 3, campo(cds, "CODFONTERECURSOS"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLORIGINAL"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLSALDOANTPROCE"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "VLSALDOANTNAOPROC")),
                    true);
}

void registro12(TModuloGerador& dm, TClientDataSet& doc, const TResto& r)
{
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("12"))
                        + Formata_Campo(QStringLiteral("ST"), 15, r.chave)
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(doc, "TIPODOC_CREDOR"))
                        + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(doc, "NRODOC_CREDOR"))),
                    true);
}

// The current row of `cds`, a movement numbered `codigo` of the configured
// commitment `r` (of the document's current row): records 20, 21 and, for
// types 2 and 4, 22. `ajuste`: one of the year's own movements (positive,
// dated the 31st), else a movement of the month (negative).
void movimento(TModuloGerador& dm, const TAno& ano, TClientDataSet& doc, TClientDataSet& cds, const TResto& r,
               const QString& codigo, bool ajuste)
{
    const QString tipo = campo(cds, "TIPOMOVIMENTO").trimmed();
    const QString fonte = campo(cds, "CODFONTERECURSOS2").trimmed();
    const Decimal montante = cds.FieldByName(QStringLiteral("VLMOVIMENTACAO")).AsBCD();
    const QString valorMov = valor(ajuste ? montante : -montante);
    const QString dataEmpenho = digitosData(cds, "DTEMPENHO2");
    const QString data = ajuste ? QStringLiteral("31") + dm.mesAtu + dm.AnoAtu : digitosData(cds, "DTMOVIMENTACAO");
    QString justificativa, ato, dataAto;
    if (ajuste) {
        justificativa = ano.justificativaAjuste;
        if (tipo == QLatin1String("1")) {
            ato = QStringLiteral("DECRETO");
            dataAto = dataEmpenho;
        }
    } else if (tipo == QLatin1String("1")) {
        justificativa = QStringLiteral("NENHUMA");
        ato = QStringLiteral("DECRETO");
        dataAto = dataEmpenho;
    }
    if (ano.semAto && ano.semAto(fonte)) {
        ato.clear();
        dataAto.clear();
    }
    const bool comCredor = tipo == QLatin1String("2") || tipo == QLatin1String("4");
    QString dotacao;
    if (comCredor) {
        const QString funcional = campo(cds, "CFPRO_ANT");
        dotacao = funcional.mid(0, 2) + funcional.mid(3, 3) + funcional.mid(7, 4) + funcional.mid(12, 4)
                  + Somente_Numeros(campo(cds, "CATEC_ANT"));
    }
    if (fonte.isEmpty())
        dm.Gravar_Log({QStringLiteral("A FONTE DE RECURSO DO EMPENHO: ") + r.kwim, QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS - DESPESA - EMPENHOS - LOCALIZE O EMPENHO E ALTERE "
                                      "INFORMANDO-O."),
                       false});
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(doc, "COD_UNIDADE"))
                        + Formata_Campo(QStringLiteral("ST"), 8, campo(doc, "COD_UNIDADE_ORIG"))
                        + Formata_Campo(QStringLiteral("ST"), 22, r.numero)
                        + Formata_Campo(QStringLiteral("ST"), 4, campo(cds, "EXERCICIOEMPENHO2"))
                        + Formata_Campo(QStringLiteral("ST"), 8, dataEmpenho)
                        + Formata_Campo(QStringLiteral("TF"), 1, campo(cds, "TIPORESTOSPAGAR"))
                        + Formata_Campo(QStringLiteral("TF"), 1, tipo)
                        + Formata_Campo(QStringLiteral("ST"), 8, data)
                        + Formata_Campo(QStringLiteral("ST"), 21, dotacao)
                        + Formata_Campo(QStringLiteral("VL"), 14, valorMov)
                        + Formata_Campo(QStringLiteral("ST"), 2, QString())
                        + Formata_Campo(QStringLiteral("ST"), 5, QString())
                        + Formata_Campo(QStringLiteral("ST"), 500, justificativa)
                        + Formata_Campo(QStringLiteral("ST"), 20, ato)
                        + Formata_Campo(QStringLiteral("ST"), 8, dataAto),
                    true);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21"))
                        + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                        + Formata_Campo(QStringLiteral("TF"), 3, fonte)
                        + Formata_Campo(QStringLiteral("VL"), 14, valorMov),
                    true);
    if (comCredor)
        dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("22"))
                            + Formata_Campo(QStringLiteral("ST"), 15, codigo)
                            + Formata_Campo(QStringLiteral("TF"), 1, campo(cds, "TIPODOCUMENTOCREDOR2"))
                            + Formata_Campo(QStringLiteral("ST"), 14, Somente_Numeros(campo(cds, "NRODOCUMENTOCREDOR2"))),
                        true);
}

// The balances per source, as the year groups them.
QString sqlSaldos(const TAno& ano)
{
    const QString grupo = ano.grupoSaldos.isEmpty() ? QStringLiteral("d.vingrupo") : ano.grupoSaldos;
    return QStringLiteral("SELECT CAST(d.ano_resto AS INTEGER) AS exercicioempenho, d.nempg AS nroempenho, ")
           + SQL_Fonte(QStringLiteral("d.frc"), grupo)
           + QStringLiteral(" AS codfonterecursos, SUM(d.vadem) AS vloriginal, "
                            "SUM(CASE WHEN dd.rproc = 'S' THEN d.vadem ELSE 0 END) AS vlsaldoantproce, "
                            "SUM(CASE WHEN dd.rproc = 'N' THEN d.vadem ELSE 0 END) AS vlsaldoantnaoproc "
                            "FROM despes d JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db ")
           + ano.juncaoSaldos
           + QStringLiteral("WHERE d.vadem > 0 AND dd.balco LIKE '3211%' AND dd.empresa = :EMPRESA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("dd")) + QStringLiteral("GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
}

// `janeiro`: the balances too, which only January's records 11 send; any
// other month would read every carried commitment's sources for no line.
void Abrir_Selecoes(TModuloGerador& dm, const TAno& ano, bool janeiro)
{
    const TModuloGerador::TValores entidade{{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}};
    if (janeiro)
        dm.Abrir_Consulta(sqlSaldos(ano), dm.CdsAux1, entidade);
    // The month's movements of the entity's carried commitments. A movement
    // row saved without its own exercise or source takes its commitment's:
    // read from the row alone it would match no configured commitment and
    // be lost, or be told without source while its commitment has one. The
    // rows are grouped by what the lines send: two rows of one cancellation
    // that differ only in their unit (which the file takes from the
    // document) are one movement of their sum, not two lines alike but for
    // the amount.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT da.nempg AS nroempenho2, COALESCE(d.ano_resto, da.ano_resto) AS exercicioempenho2, "
                       "da.datae AS dtempenho2, CASE WHEN dd.rproc = 'S' THEN 1 ELSE 2 END AS tiporestospagar, "
                       "d.datae AS dtmovimentacao, CAST('1' AS VARCHAR(1)) AS tipomovimento, "
                       "COALESCE(d.cfpro_ant, da.cfpro_ant) AS cfpro_ant, COALESCE(d.catec_ant, da.catec_ant) AS catec_ant, "
                       "d.codif, ")
            + SQL_Credor() + QStringLiteral(", ")
            + SQL_Fonte(QStringLiteral("COALESCE(d.frc, da.frc)"), QStringLiteral("COALESCE(d.vingrupo, da.vingrupo)"))
            + QStringLiteral(" AS codfonterecursos2, SUM(d.vadem) AS vlmovimentacao "
                             "FROM despes d "
                             "JOIN desdis dd ON dd.ficha = d.ficha AND dd.db = d.db "
                             "LEFT JOIN despes da ON da.pkemp = d.pkempa AND da.db = d.db "
                             "LEFT JOIN desfor df ON df.codif = d.codif AND df.db = d.db "
                             "WHERE d.vadem < 0 AND dd.balco LIKE '3211%' AND ")
            + dm.SQL_No_Mes_De_Todo_Ano(QStringLiteral("d.datae"))
            + QStringLiteral(" AND dd.empresa = :EMPRESA ") + dm.SQL_Da_Base(QStringLiteral("dd"))
            + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 ORDER BY 1, 5, 12"),
        dm.CdsAux2, dm.Valores_No_Mes_De_Todo_Ano(entidade));
    if (!ano.ajustes.isEmpty())
        dm.Abrir_Consulta(ano.ajustes, dm.CdsAux3, entidade);
}

// Whether the document's current row is the run's entity's: a row that
// names no entity (or a document without the column) is taken as the
// entity's.
bool daEntidade(TModuloGerador& dm, TClientDataSet& doc)
{
    TField* f = doc.FindField(QStringLiteral("ENTIDADE"));
    if (!f || f->IsNull() || f->AsString().trimmed().isEmpty())
        return true;
    return semZeros(f->AsString()) == QString::number(dm.CodEntidade);
}

// The rows of a movements' selection by the commitment they move, its
// number and exercise as doResto compares them, read once for the file:
// each configured commitment looks through these, not through the rows.
struct TMovimento {
    QString numero, exercicio;
    int linha;
};
std::vector<TMovimento> Movimentos(TClientDataSet& cds)
{
    std::vector<TMovimento> r;
    for (cds.First(); !cds.Eof(); cds.Next())
        r.push_back({semZeros(campo(cds, "NROEMPENHO2")), semZeros(campo(cds, "EXERCICIOEMPENHO2")), cds.RecNo()});
    return r;
}

} // namespace RestosDocumento_

QString SQL_Fonte(const QString& frc, const QString& vingrupo)
{
    return QStringLiteral("CAST(SUBSTRING(LPAD(TRIM(%1), 2, '0') FROM 2 FOR 1) || "
                          "SUBSTRING(LPAD(TRIM(%2), 3, '0') FROM 2 FOR 2) AS VARCHAR(3))")
        .arg(frc, vingrupo);
}

QString SQL_Credor()
{
    return QStringLiteral(
        "CAST(CASE df.codtip WHEN '02' THEN '1' WHEN '01' THEN '2' ELSE ' ' END AS VARCHAR(1)) AS tipodocumentocredor2, "
        "CAST(CASE WHEN df.codtip IN ('01', '02') THEN df.insmf END AS VARCHAR(20)) AS nrodocumentocredor2");
}

void Gerar(TModuloGerador& dm, const TAno& ano)
{
    using RestosDocumento_::campo;
    using RestosDocumento_::semZeros;
    if (!dm.Abrir_Arquivo())
        return;
    dm.Contador = 0;
    const bool janeiro = dm.mesAtu == QLatin1String("01");

    // The configured commitments, as the document keeps them, walked as the
    // file's main rows.
    TClientDataSet& doc = dm.CdsAux;
    doc.Close();
    const QString documento = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_RESTOS.XML");
    if (DM && DM->XML_DB_EXISTE(documento, false))
        DM->LOAD_XML_DB(doc, documento, false);
    else
        dm.Gravar_Log({QStringLiteral("RESTOS A PAGAR"), QStringLiteral("Configure os Restos a Pagar, caso existam!"),
                       QStringLiteral("Módulo Gerador > Contas > Restos a Pagar"), true});
    bool comRestos = false;
    if (doc.Active())
        for (doc.First(); !doc.Eof() && !comRestos; doc.Next())
            comRestos = RestosDocumento_::daEntidade(dm, doc);
    RestosDocumento_::Abrir_Selecoes(dm, ano, janeiro);
    const bool comAjustes = !ano.ajustes.isEmpty();
    TListasRemessa* listas = dynamic_cast<TListasRemessa*>(&dm);

    // January goes on with commitments configured, another month with movements.
    if (janeiro ? comRestos : !dm.CdsAux2.IsEmpty()) {
        int sequencia = 0;
        const std::vector<RestosDocumento_::TMovimento> doMes = RestosDocumento_::Movimentos(dm.CdsAux2);
        const std::vector<RestosDocumento_::TMovimento> ajustes =
            comAjustes ? RestosDocumento_::Movimentos(dm.CdsAux3) : std::vector<RestosDocumento_::TMovimento>();
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, comRestos ? doc.RecordCount() : 0, false);
        if (comRestos)
            doc.First();
        while (comRestos && !doc.Eof()) {
            if (!RestosDocumento_::daEntidade(dm, doc)) {
                dm.Proximo_Registro();
                continue;
            }
            RestosDocumento_::TResto r;
            r.kwim = campo(doc, "NRO_EMP_KWIM");
            r.exercicio = campo(doc, "EXERCICIO_EMP");
            r.chave = r.exercicio + Completa_Zeros(Somente_Numeros(r.kwim), 6);
            r.numero = Completa_Zeros(campo(doc, "NRO_EMP_SICOM"), dm.tamanhoEmp);
            const QString numero = semZeros(r.kwim);
            const QString exercicio = semZeros(r.exercicio);
            auto doResto = [&](TClientDataSet& cds, const char* colunaNumero, const char* colunaExercicio) {
                return semZeros(campo(cds, colunaNumero)) == numero && semZeros(campo(cds, colunaExercicio)) == exercicio;
            };
            if (janeiro) {
                RestosDocumento_::registro10(dm, doc, r);
                ++dm.Contador;
                for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
                    if (doResto(dm.CdsAux1, "NROEMPENHO", "EXERCICIOEMPENHO")) {
                        RestosDocumento_::registro11(dm, r);
                        ++dm.Contador;
                    }
                if (r.exercicio < QLatin1String("2013")) {
                    RestosDocumento_::registro12(dm, doc, r);
                    ++dm.Contador;
                }
            }
            for (const bool ajuste : {true, false}) {
                if (ajuste && !comAjustes)
                    continue;
                TClientDataSet& cds = ajuste ? dm.CdsAux3 : dm.CdsAux2;
                for (const RestosDocumento_::TMovimento& m : ajuste ? ajustes : doMes) {
                    if (m.numero != numero || m.exercicio != exercicio)
                        continue;
                    cds.setRecNo(m.linha);
                    if (listas)
                        listas->Adicionar_Fornecedor_Remessa(campo(cds, "CODIF"));
                    RestosDocumento_::movimento(dm, ano, doc, cds, r, QString::number(++sequencia), ajuste);
                    dm.Contador += 2;
                }
            }
            dm.Proximo_Registro();
        }
    }
    dm.CdsAux1.Close();
    dm.CdsAux2.Close();
    dm.CdsAux3.Close();
    // Nothing written (no commitment configured in January, no movement of
    // a configured one otherwise): the court still wants the empty-file
    // record, also where the month's movements all belong to commitments
    // the document does not list. A file of no line is no answer: the
    // empty-file record is how every file of the package says "nothing".
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

std::vector<TRegraLida> Regras(const TAno& ano)
{
    const QString p = QStringLiteral("arquivos/AM/RSP/RestosDocumento.h TAno");
    const auto entre = [](const QString& v) { return QLatin1Char('"') + v + QLatin1Char('"'); };
    const QString saldos = RestosDocumento_::sqlSaldos(ano);
    return {
        TRegraLida{p, QStringLiteral("grupoSaldos"), entre(ano.grupoSaldos), TTipoRegra::Consulta,
                   ano.grupoSaldos.isEmpty() ? QString() : saldos},
        TRegraLida{p, QStringLiteral("juncaoSaldos"), entre(ano.juncaoSaldos), TTipoRegra::Consulta,
                   ano.juncaoSaldos.isEmpty() ? QString() : saldos},
        // The adjustments are a whole statement of the year's.
        TRegraLida{p, QStringLiteral("ajustes"), entre(ano.ajustes), TTipoRegra::Consulta, ano.ajustes},
        TRegraLida{p, QStringLiteral("justificativaAjuste"), entre(ano.justificativaAjuste), TTipoRegra::Palavras},
    };
}

} // namespace RestosDocumento
