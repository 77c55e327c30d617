// DIPR: the pension fund's statement of social-security information and
// transfers, as the DIPR window keeps it in the XML-document store: the
// statement's header (10), the contribution bases (20), the contributions
// transferred (30), their deductions (31) and the other contributions and
// transfers (40) sent in the month.
// Records: registro10 (a statement's header), registro20 (a contribution
// base), registro30 (a transfer), registro31 (its deductions), registro40
// (another contribution or transfer).
#include "generators/common/arquivos/AM/DIPR/DIPR.h"

#include "core/Configuracao.h"
#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "generators/common/modulo/CamposCds.h"

#include <QSet>
#include <map>

namespace DIPR_ {

// Trimmed, so that a column holding only blanks counts as empty in the checks of the records.
QString texto(TClientDataSet& cds, const char* nome)
{
    return CamposCds::campo(cds, nome).trimmed();
}

// Text that is empty or not a number gives 0, which equals no month from 1 to 12, so a row without
// its sending month is not taken for one of them.
int numero(TClientDataSet& cds, const char* nome)
{
    return texto(cds, nome).toInt();
}

// An amount with two decimals, as VL takes it.
using CamposCds::valor;

// The rate: first to two decimals, then to one, halves away from zero on the
// two-decimal text so that no binary fraction tips it.
QString aliquota(TClientDataSet& cds, const char* nome)
{
    // The work is done on the digits of the two-decimal text, as whole hundredths. "11,25" becomes
    // 1125, plus 5 is 1130, and the division by 10 leaves 113, written "11,3"; "11,24" becomes
    // 1124, then 1129, and ends as "11,2".
    const QString duas = valor(cds, nome);
    const qint64 decimos = (Somente_Numeros(duas).toLongLong() + 5) / 10;
    // The digits carry no sign, so a negative rate is rounded by its size and gets its sign back
    // here. A rate that rounds to nothing loses it: "-0,04" gives 0 tenths and is written "0,0",
    // not "-0,0".
    const bool negativo = duas.startsWith(QLatin1Char('-')) && decimos != 0;
    return (negativo ? QStringLiteral("-") : QString()) + QString::number(decimos / 10) + QLatin1Char(',')
           + QString::number(decimos % 10);
}

// A document of the store in `cds`; false when it is missing or unreadable.
bool carrega(TClientDataSet& cds, const char* nome)
{
    const QString documento = Retorna_Caminho(QStringLiteral("D")) + QString::fromLatin1(nome);
    try {
        // Both the question and the load stay inside the try, so a failure of either ends as false
        // and does not stop the run. The caller decides what a missing document means: for the
        // headers an empty file, for the details no rows of that record.
        if (!DM->XML_DB_EXISTE(documento, false))
            return false;
        DM->LOAD_XML_DB(cds, documento, false);
    } catch (const std::exception&) {
        return false;
    }
    // A load that raised nothing but left the dataset closed also counts as unreadable, since the
    // callers go straight on to walk the rows.
    return cds.Active();
}

// Adds a row to the log and returns. It does not interrupt the record being built, so a line with
// missing fields is still written after its errors.
void erro(TModuloGerador& dm, const QString& campo, const QString& descricao)
{
    dm.Gravar_Log({campo, descricao, QString(), false});
}

// The records share the court codes of the entities, which the details
// carry by their own entity.
struct Escritor {
    // The three references are borrowed from the caller of GeraAM_DIPR and must outlive this
    // object, which lives only for that one run.
    TModuloGerador& dm;
    const Escritores::TRegrasDIPR& regras;
    const TTabelaCampos<Escritores::TAporteDIPR>& campos40;
    // Court code by entity number. It is filled after the headers are written and before the first
    // detail, as record 10 does not use it and the others do.
    std::map<int, QString> codigosEntidade{};

    QString codigoTribunal(TClientDataSet& cds) const
    {
        // The row's own entity decides, not the entity of the run. One that the table did not list
        // falls back to the run's own code; one that is listed uses its entry, whatever that entry
        // holds.
        const auto e = codigosEntidade.find(numero(cds, "entidade"));
        return e == codigosEntidade.end() ? dm.CodigoSicom : e->second;
    }
    // The check every detail record shares.
    QString semCodigoDetalhe(TClientDataSet& cds, const QString& registro) const;

    bool registro10(TClientDataSet& cds, int mes);
    void registro20(TClientDataSet& cds);
    void registro30(TClientDataSet& cds);
    void registro31(TClientDataSet& cds);
    void registro40(TClientDataSet& cds);
};

// Does two things: it runs the year's check of the detail code, which may log, and returns the
// text that the record's other errors carry. Each record calls it once and first, so that the row
// about the code comes before the rows about the fields.
QString Escritor::semCodigoDetalhe(TClientDataSet& cds, const QString& registro) const
{
    regras.codigoDetalhe(dm, texto(cds, "codDIPR"), registro);
    return QStringLiteral("NÃO INFORMADO. CÓDIGO: ") + texto(cds, "codDIPR");
}

// The checks go for every header of the entity, the line only for those of
// the month `mes` (January carries them all); false for the others.
bool Escritor::registro10(TClientDataSet& cds, int mes)
{
    // Built here and not through semCodigoDetalhe, because the year's rule on a missing code is
    // for the details; a header without a code gets no error for it.
    const QString semCodigo = QStringLiteral("NÃO INFORMADO. CÓDIGO: ") + texto(cds, "codDIPR");
    const QString segregacao = texto(cds, "segregacaoMassa");
    const QString tesouro = texto(cds, "benefCusTesouro");
    const QString ato = texto(cds, "atoNormativo");
    const QString dataAto = texto(cds, "dtAtoNormativo");
    if (segregacao.isEmpty())
        erro(dm, QStringLiteral("(10) O ENTE POSSUI SEGREGAÇÃO DA MASSA INSTITUÍDA POR LEI?"), semCodigo);
    if (tesouro.isEmpty())
        erro(dm, QStringLiteral("(10) O MUNICÍPIO POSSUI BENEFICIÁRIOS CUSTEADOS COM RECURSOS DO TESOURO?"), semCodigo);
    if (ato.isEmpty())
        erro(dm, QStringLiteral("(10) ATO NORMATIVO"), semCodigo);
    if (dataAto.isEmpty())
        erro(dm, QStringLiteral("(10) DATA DO ATO NORMATIVO"), semCodigo);
    // Stands after the checks, so a header sent in another month is still checked but not written.
    // In March, a header of month 3 goes on and one of month 2 returns false, which also keeps its
    // code out of the month's set and so its details out of the file. In January the comparison is
    // skipped.
    if (mes != 1 && numero(cds, "mesEnvioTCE") != mes)
        return false;
    // The act and date of the segregation and the three fields of the actuarial plan have no check
    // above, so they go blank without a log row when the statement lacks them.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                           + Formata_Campo(QStringLiteral("ST"), 1, QStringLiteral("1"))
                           + Formata_Campo(QStringLiteral("ST"), 1, segregacao)
                           + Formata_Campo(QStringLiteral("ST"), 1, tesouro)
                           + Formata_Campo(QStringLiteral("ST"), 6, ato)
                           + Formata_Campo(QStringLiteral("DS"), 8, dataAto)
                           + Formata_Campo(QStringLiteral("ST"), 6, texto(cds, "atoSegregacaoMassa"))
                           + Formata_Campo(QStringLiteral("DS"), 8, texto(cds, "dtSegregacaoMassa"))
                           + Formata_Campo(QStringLiteral("ST"), 1, texto(cds, "planoDefAtuarial"))
                           + Formata_Campo(QStringLiteral("ST"), 6, texto(cds, "atoPlanoAtuarial"))
                           + Formata_Campo(QStringLiteral("DS"), 8, texto(cds, "dtPlanoAtuarial")),
                       true);
    return true;
}

// A base of type 1 concerns the body's payrolls and one of type 2 the insured, and each has its
// own subtype column. The checks demand only the subtype that belongs to the type, and the line
// drops the other.
void Escritor::registro20(TClientDataSet& cds)
{
    const QString semCodigo = semCodigoDetalhe(cds, QStringLiteral("20"));
    const QString tipoBase = texto(cds, "tipoBaseCalculo");
    const QString basePrevidencia = texto(cds, "tipoBaseCalculoContrPrevidencia");
    const QString baseSegurados = texto(cds, "tipoBaseCalculoContrSeg");
    if (tipoBase.isEmpty())
        erro(dm, QStringLiteral("(20) TIPO DA BASE DE CÁLCULO DA CONTRIBUIÇÃO"), semCodigo);
    // Asked only for type 1; a missing type has already been logged above and would otherwise
    // bring errors for both subtypes as well.
    if (tipoBase == QLatin1String("1") && basePrevidencia.isEmpty())
        erro(dm, QStringLiteral("(20) TIPO DE BASE DE CÁLCULO DAS CONTRIBUIÇÕES DEVIDAS, RELATIVAS AS FOLHAS DO ÓRGÃO"),
             semCodigo);
    if (tipoBase == QLatin1String("2") && baseSegurados.isEmpty())
        erro(dm, QStringLiteral("(20) TIPO DE BASE DE CÁLCULO DAS CONTRIBUIÇÕES DEVIDAS DOS SEGURADOS"), semCodigo);
    if (texto(cds, "mesCompetencia").isEmpty())
        erro(dm, QStringLiteral("(20) MÊS DE COMPETÊNCIA"), semCodigo);
    if (texto(cds, "exercicioCompetencia").isEmpty())
        erro(dm, QStringLiteral("(20) EXERCÍCIO DE COMPETÊNCIA"), semCodigo);
    if (texto(cds, "tipoContribuicao").isEmpty())
        erro(dm, QStringLiteral("(20) TIPO DE CONTRIBUIÇÃO"), semCodigo);
    // The subtype of the other kind is blanked even if the document still holds one: type "1" with
    // both filled writes the payroll subtype and leaves the insured one empty. A type that is
    // neither "1" nor "2" lets both through as stored.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("20"))
                        + Formata_Campo(QStringLiteral("ST"), 2, codigoTribunal(cds))
                        + Formata_Campo(QStringLiteral("ST"), 1, tipoBase)
                        + Formata_Campo(QStringLiteral("IN"), 2, texto(cds, "mesCompetencia"))
                        + Formata_Campo(QStringLiteral("ST"), 4, texto(cds, "exercicioCompetencia"))
                        + Formata_Campo(QStringLiteral("ST"), 1, texto(cds, "tipoFundo"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "remuneraBrutaFolhaPag"))
                        + Formata_Campo(QStringLiteral("ST"), 1,
                                        tipoBase == QLatin1String("2") ? QString() : basePrevidencia)
                        + Formata_Campo(QStringLiteral("ST"), 1, tipoBase == QLatin1String("1") ? QString() : baseSegurados)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "valorBaseCalculoContr"))
                        + Formata_Campo(QStringLiteral("ST"), 1, texto(cds, "tipoContribuicao"))
                        + Formata_Campo(QStringLiteral("VL"), 5, aliquota(cds, "aliquota"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "valorContribDevida")),
                    true);
}

// Follows the pattern of record 20, with the type of transfer as the switch: 1 calls for the
// employer's contribution type, 2 for the insured's.
void Escritor::registro30(TClientDataSet& cds)
{
    const QString semCodigo = semCodigoDetalhe(cds, QStringLiteral("30"));
    const QString repasse = texto(cds, "tipoRepasse");
    const QString patronal = texto(cds, "tipoContriPatronal");
    const QString segurado = texto(cds, "tipoContriSegurado");
    const QString dataRepasse = texto(cds, "dataRepasse");
    const QString vencimento = texto(cds, "dataVenciRepasse");
    if (texto(cds, "mescompetencia").isEmpty())
        erro(dm, QStringLiteral("(30) MÊS DE COMPETÊNCIA"), semCodigo);
    if (texto(cds, "exercicioCompetencia").isEmpty())
        erro(dm, QStringLiteral("(30) EXERCÍCIO DE COMPETÊNCIA"), semCodigo);
    if (repasse.isEmpty())
        erro(dm, QStringLiteral("(30) TIPO DE REPASSE"), semCodigo);
    if (repasse == QLatin1String("1") && patronal.isEmpty())
        erro(dm, QStringLiteral("(30) TIPO DE CONTRIBUIÇÃO PATRONAL"), semCodigo);
    if (repasse == QLatin1String("2") && segurado.isEmpty())
        erro(dm, QStringLiteral("(30) TIPO DE CONTRIBUIÇÃO SEGURADOS"), semCodigo);
    if (texto(cds, "tipoContribuicao").isEmpty())
        erro(dm, QStringLiteral("(30) TIPO DE CONTRIBUIÇÃO"), semCodigo);
    // The two dates are tested with Data_Vazia, while the codes and periods above only need to be
    // non-empty text.
    if (Data_Vazia(dataRepasse))
        erro(dm, QStringLiteral("(30) DATA DO REPASSE"), semCodigo);
    if (Data_Vazia(vencimento))
        erro(dm, QStringLiteral("(30) DATA DO VENCIMENTO DO REPASSE"), semCodigo);
    // As in record 20, only the contribution type that fits the transfer is kept, so a value left
    // over from the other kind does not reach the line. The amounts are written without any check,
    // and the deductions' total is the stored one, not a sum of the records 31.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("30"))
                        + Formata_Campo(QStringLiteral("ST"), 2, codigoTribunal(cds))
                        + Formata_Campo(QStringLiteral("IN"), 2, texto(cds, "mescompetencia"))
                        + Formata_Campo(QStringLiteral("ST"), 4, texto(cds, "exercicioCompetencia"))
                        + Formata_Campo(QStringLiteral("ST"), 1, texto(cds, "tipoFundo"))
                        + Formata_Campo(QStringLiteral("ST"), 1, repasse)
                        + Formata_Campo(QStringLiteral("ST"), 1, repasse == QLatin1String("2") ? QString() : patronal)
                        + Formata_Campo(QStringLiteral("ST"), 1, repasse == QLatin1String("1") ? QString() : segurado)
                        + Formata_Campo(QStringLiteral("ST"), 1, texto(cds, "tipoContribuicao"))
                        + Formata_Campo(QStringLiteral("DS"), 8, dataRepasse)
                        + Formata_Campo(QStringLiteral("DS"), 8, vencimento)
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "valorOriginal"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "valorJuros"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "valorMulta"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "valorAtuMonetaria"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "valorDeducoes"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "valorOriginalRepassado")),
                    true);
}

// Written as stored, whatever the type of transfer.
void Escritor::registro31(TClientDataSet& cds)
{
    // The deduction's competence has columns of its own, apart from the transfer's, and those are
    // the ones checked and written here.
    const QString semCodigo = semCodigoDetalhe(cds, QStringLiteral("31"));
    const QString repasse = texto(cds, "tipoRepasse");
    const QString deducao = texto(cds, "tipoDeducao");
    const QString descricao = texto(cds, "dscTiposDeducoes");
    if (texto(cds, "mesCompetenciaDeducao").isEmpty())
        erro(dm, QStringLiteral("(31) MÊS DE COMPETÊNCIA DA DEDUÇÃO"), semCodigo);
    if (texto(cds, "exercicioCompetenciaDeducao").isEmpty())
        erro(dm, QStringLiteral("(31) EXERCÍCIO DE COMPETÊNCIA DA DEDUÇÃO"), semCodigo);
    if (repasse.isEmpty())
        erro(dm, QStringLiteral("(31) TIPOS DE REPASSE"), semCodigo);
    // These conditions only decide what is logged. Unlike in record 30, both contribution types go
    // to the line below even when the transfer is of the other kind.
    if (repasse == QLatin1String("1") && texto(cds, "tipoContriPatronal").isEmpty())
        erro(dm, QStringLiteral("(31) TIPOS DE CONTRIBUIÇÃO PATRONAL"), semCodigo);
    if (repasse == QLatin1String("2") && texto(cds, "tipoContriSegurado").isEmpty())
        erro(dm, QStringLiteral("(31) TIPOS DE CONTRIBUIÇÃO SEGURADOS"), semCodigo);
    if (texto(cds, "tipoContribuicao").isEmpty())
        erro(dm, QStringLiteral("(31) TIPO DE CONTRIBUIÇÃO"), semCodigo);
    if (deducao.isEmpty())
        erro(dm, QStringLiteral("(31) TIPOS DE DEDUÇÕES"), semCodigo);
    // Only a deduction of type 2 must be described, yet a description stored with another type is
    // still written.
    if (deducao == QLatin1String("2") && descricao.isEmpty())
        erro(dm, QStringLiteral("(31) DESCRIÇÃO DA DEDUÇÃO"), semCodigo);
    // The transfer's date has no check in this record, so a blank one is written without a log
    // row.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("31"))
                        + Formata_Campo(QStringLiteral("ST"), 2, codigoTribunal(cds))
                        + Formata_Campo(QStringLiteral("IN"), 2, texto(cds, "mesCompetenciaDeducao"))
                        + Formata_Campo(QStringLiteral("ST"), 4, texto(cds, "exercicioCompetenciaDeducao"))
                        + Formata_Campo(QStringLiteral("ST"), 1, texto(cds, "tipoFundo"))
                        + Formata_Campo(QStringLiteral("ST"), 1, repasse)
                        + Formata_Campo(QStringLiteral("ST"), 1, texto(cds, "tipoContriPatronal"))
                        + Formata_Campo(QStringLiteral("ST"), 1, texto(cds, "tipoContriSegurado"))
                        + Formata_Campo(QStringLiteral("ST"), 1, texto(cds, "tipoContribuicao"))
                        + Formata_Campo(QStringLiteral("ST"), 1, deducao)
                        + Formata_Campo(QStringLiteral("ST"), 200, descricao)
                        + Formata_Campo(QStringLiteral("DS"), 8, texto(cds, "dataRepasse"))
                        + Formata_Campo(QStringLiteral("VL"), 14, valor(cds, "valorDeducao")),
                    true);
}

// Does the checks itself but leaves the layout to the field table, so a year can change the line's
// fields without touching the checks. Those run the same whatever table is given.
void Escritor::registro40(TClientDataSet& cds)
{
    const QString semCodigo = semCodigoDetalhe(cds, QStringLiteral("40"));
    const QString aporte = texto(cds, "tipoAporteTransf");
    const QString outros = texto(cds, "dscOutrosAportesTransf");
    const QString dataRepasse = texto(cds, "dataRepasse");
    if (texto(cds, "mescompetencia").isEmpty())
        erro(dm, QStringLiteral("(40) MÊS DE COMPETÊNCIA"), semCodigo);
    if (texto(cds, "exercicioCompetencia").isEmpty())
        erro(dm, QStringLiteral("(40) EXERCÍCIO DE COMPETÊNCIA"), semCodigo);
    if (texto(cds, "tipoFundo").isEmpty())
        erro(dm, QStringLiteral("(40) TIPO DE FUNDO"), semCodigo);
    if (aporte.isEmpty())
        erro(dm, QStringLiteral("(40) TIPOS DE APORTES E TRANSFERÊNCIAS DE RECURSOS"), semCodigo);
    // The same type "5" decides in Descricao_Outro_Aporte_DIPR whether the description is written;
    // the two must change together.
    if (aporte == QLatin1String("5") && outros.isEmpty())
        erro(dm, QStringLiteral("(40) DESCRIÇÃO DOS OUTROS APORTES OU TRANSFERÊNCIAS"), semCodigo);
    if (Data_Vazia(dataRepasse))
        erro(dm, QStringLiteral("(40) DATA DO REPASSE"), semCodigo);
    // Gathers the row's values for the table's functions, which see only this struct and not the
    // dataset. The detail code is among them although Campos_Aporte_DIPR has no field for it, so a
    // table passed in by a caller can use it.
    const Escritores::TAporteDIPR v{.orgao = codigoTribunal(cds),
                                    .codigo = texto(cds, "codDIPR"),
                                    .mes = texto(cds, "mescompetencia"),
                                    .exercicio = texto(cds, "exercicioCompetencia"),
                                    .fundo = texto(cds, "tipoFundo"),
                                    .tipo = aporte,
                                    .data = dataRepasse,
                                    .descricao = outros,
                                    .valor = valor(cds, "valorAporteTransf")};
    dm.Gravar_Linha(Formata_Registro(campos40, v), true);
}

} // namespace DIPR_

// Clears a description left on a contribution of another type: type "3" with a text gives an empty
// field, type "5" gives the text as stored, empty or not.
QString Escritores::Descricao_Outro_Aporte_DIPR(const TAporteDIPR& v)
{
    return v.tipo == QLatin1String("5") ? v.descricao : QString();
}

// The standard layout of record 40, used when the caller brings no table of its own.
const TTabelaCampos<Escritores::TAporteDIPR>& Escritores::Campos_Aporte_DIPR()
{
    using V = TAporteDIPR;
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid and can be held by an Escritor. The first field is constant, the description passes
    // through its own rule, and the others are copied from the struct.
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'4', u'0'>},
        {"codOrgao", u"ST", 2, Membro<&V::orgao>},
        {"mesCompetencia", u"TF", 2, Membro<&V::mes>},
        {"exercicioCompetencia", u"ST", 4, Membro<&V::exercicio>},
        {"tipoFundo", u"ST", 1, Membro<&V::fundo>},
        {"tipoAporteTransf", u"ST", 1, Membro<&V::tipo>},
        {"dataRepasse", u"DS", 8, Membro<&V::data>},
        {"dscOutrosAportesTransf", u"ST", 500, Descricao_Outro_Aporte_DIPR},
        {"valorAporteTransf", u"VL", 14, Membro<&V::valor>},
    };
    return campos;
}

// The standard rule for a detail without its code, with the signature that TRegrasDIPR's
// codigoDetalhe is called with, so a year can bind this one or another. It logs once for the row,
// for example under "(20) CÓDIGO DO DETALHAMENTO...", and does not hold the record back.
void Escritores::Verificar_Codigo_Detalhe_DIPR(TModuloGerador& dm, const QString& codigo, const QString& registro)
{
    if (codigo.isEmpty())
        DIPR_::erro(dm,
                    QLatin1Char('(') + registro
                        + QStringLiteral(") CÓDIGO DO DETALHAMENTO DA BASE DE CÁLCULO DA CONTRIBUIÇÃO PATRONAL E "
                                         "SEGURADOS"),
                    QStringLiteral("NÃO INFORMADO."));
}

// Supplies the standard table for record 40; everything else happens in the overload below.
void Escritores::GeraAM_DIPR(TModuloGerador& dm, const TRegrasDIPR& regras)
{
    GeraAM_DIPR(dm, regras, Campos_Aporte_DIPR());
}

void Escritores::GeraAM_DIPR(TModuloGerador& dm, const TRegrasDIPR& regras,
                             const TTabelaCampos<TAporteDIPR>& registro40)
{
    using DIPR_::numero;
    using DIPR_::texto;
    // Without an open file there is nothing to write or close. From here on each way out ends with
    // Fechar_Arquivo.
    if (!dm.Abrir_Arquivo())
        return;
    // Counts the lines written in this run, headers and details alike; zero at the end means that
    // the file must be written as empty.
    dm.Contador = 0;
    // Only the pension fund sends the statement.
    TClientDataSet cabecalhos;
    // The type is tested first, so the store is not consulted for a body that does not send the
    // statement. Such a body and a fund whose header document cannot be loaded both end with an
    // empty file, and neither is logged here.
    if (dm.tipoOrgao != QLatin1String("05") || !DIPR_::carrega(cabecalhos, "GAVRO_DIPR10.XML")) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }
    const auto passo = [&] {
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    };
    DIPR_::Escritor escritor{dm, regras, registro40};

    // Record 10. The details belong to their header by its code: those of
    // the headers written for the month are the month's.
    const int mes = dm.mesAtu.toInt();
    // Codes of the headers written in this run, the only link between the headers and their
    // details. Two headers with the same code leave one entry, so their details are not written
    // twice.
    QSet<QString> codigosDoMes;
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cabecalhos.RecordCount(), false);
    for (cabecalhos.First(); !cabecalhos.Eof(); cabecalhos.Next()) {
        // The document also holds other entities' headers; skipping them before registro10 keeps
        // their missing fields out of this entity's log.
        if (numero(cabecalhos, "entidade") != dm.CodEntidade)
            continue;
        // Called for each header of the entity, because the checks inside must run even when the
        // answer is false and no line was written.
        if (escritor.registro10(cabecalhos, mes)) {
            ++dm.Contador;
            // A header saved without its code keeps the details saved
            // without one, which then go with the error of their missing code.
            codigosDoMes.insert(texto(cabecalhos, "codDIPR"));
        }
        passo();
    }

    // All the entities of the base are read, not just the run's, since a detail may belong to
    // another one. The WHERE 1 = 1 gives the base's condition something to be appended to.
    dm.Abrir_Consulta(QStringLiteral("SELECT te.EMPRESA, te.CODAUDESP FROM TABEMPRESA te WHERE 1 = 1 ")
                          + dm.SQL_Da_Base(QStringLiteral("te")),
                      dm.CdsAux1);
    // If an entity number comes up twice, emplace keeps the first code. The code is stripped of
    // spaces and filled with zeros to the two places that the record's field has, so 5 goes as 05.
    for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next())
        escritor.codigosEntidade.emplace(dm.CdsAux1.FieldByName(QStringLiteral("EMPRESA")).AsInteger(),
                                         Completa_Zeros(Remove_Espacos(CamposCds::campo(dm.CdsAux1, "CODAUDESP")), 2));

    // The detail rows of one document sent in the month under one of its
    // headers, in document order.
    const auto detalhes = [&](const char* documento, void (DIPR_::Escritor::*registro)(TClientDataSet&)) {
        // A dataset of its own for each document, so nothing of the previous record's rows remains
        // when the next document cannot be loaded.
        TClientDataSet cds;
        // With no header written, no detail could qualify, so the document is not even loaded. A
        // document that is missing just leaves its record out, and the other records still go.
        if (codigosDoMes.isEmpty() || !DIPR_::carrega(cds, documento))
            return;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
        for (cds.First(); !cds.Eof(); cds.Next()) {
            // The month must match here in January too: that month's file carries all the headers,
            // but a detail sent in February under one of them waits for February. The row's entity
            // is not compared, as the header's code already ties it to the run's entity.
            if (numero(cds, "mesEnvioTCE") != mes || !codigosDoMes.contains(texto(cds, "codDIPR")))
                continue;
            (escritor.*registro)(cds);
            ++dm.Contador;
            passo();
        }
    };
    // The order of these calls is the order of the file: all the bases, then all the transfers,
    // then all the deductions, then the other contributions. A deduction thus does not stand next
    // to its transfer.
    detalhes("GAVRO_DIPR20.XML", &DIPR_::Escritor::registro20);
    detalhes("GAVRO_DIPR30.XML", &DIPR_::Escritor::registro30);
    detalhes("GAVRO_DIPR31.XML", &DIPR_::Escritor::registro31);
    detalhes("GAVRO_DIPR40.XML", &DIPR_::Escritor::registro40);

    // A pension fund with nothing sent in the month still sends the file.
    if (dm.Contador <= 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

// Lists for the rule ledger what the year bound in TRegrasDIPR. A member added to that struct
// appears in the ledger only once it has an entry here.
std::vector<TRegraLida> Escritores::Regras_DIPR(const TRegrasDIPR& regras)
{
    const QString p = QStringLiteral("arquivos/AM/DIPR/DIPR.h TRegrasDIPR");
    // The standard function is given both as a pointer and as text. The compiler does not compare
    // the two, so renaming the function means changing the text as well.
    return {Regra_Escolha(p, "codigoDetalhe", regras.codigoDetalhe, &Verificar_Codigo_Detalhe_DIPR, "&Verificar_Codigo_Detalhe_DIPR")};
}
