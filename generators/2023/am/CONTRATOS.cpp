// 5.21 CONTRATOS of 2023: the contracts of the entity signed, sent or
// rectified in the month (10) with their items (11), budget allocations (12)
// and the contractor's legal representatives (13), then the amendments with
// their changed items (20, 21), the apostilles (30) and the rescissions (40);
// the products and persons cited go to the submission's lists.
// Unlike 2024: record 10 has 36 fields (no validity indicator; the origin is
// worked out from the process's modality, article and adhesion; the
// responsible body's field stays empty; no process kinds 5 and 6; captions
// without "(10) "); the lot of record 11 is the item's own; record 13 sends
// the tax number only; records 20 (18 fields), 30 (14) and 40 (7) have
// neither the previous unit nor the contract's exercise nor the readjustment
// criterion; amendments are of their signing month, published in the
// contract's publications; the lot of record 21 is that of the final
// proposal.
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/2023/Registros2023.h"
#include "generators/common/arquivos/AM/CONTRATOS/Contratos.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>
#include <cmath>
#include <vector>

namespace CONTRATOS_2023_ {

using CamposCds::campo;
using CamposCds::data;
using TValoresSQL = TMotorGerador::TValores;

// Advice for data kept on the contract's main tab. The kAbaTce text below is for the TCE tab and
// ends in a space. Both go into the log as they stand, double spaces included.
const char* const kContas = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.";
const char* const kAbaTce = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS - ABA TCE ";
const char* const kNaoInformado = "NÃO INFORMADO.";

// The literals here are UTF-8 with Portuguese accents, so they must be decoded as such; reading
// "NÃO" as Latin-1 would garble the log and break comparisons such as the one with "PREGÃO" in
// comeca.
QString U(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Shortcut for a log row: the field concerned, what was found and where to correct it, in that
// order. It reports and returns, so the record being built is still written after it.
void erro(TModuloGerador& dm, const QString& campo, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({campo, descricao, resolver, false});
}

// The part before the first "/"; the whole text when it has none or begins
// with one.
QString antesDaBarra(const QString& texto)
{
    const qsizetype i = texto.indexOf(QLatin1Char('/'));
    // "45/2023" gives "45" and "/2023" stays whole, so the result is empty only for an empty text.
    // registro10 relies on this to know when to fall back on the contract's code.
    return i <= 0 ? texto : texto.left(i);
}

// True when the text begins with one of the given prefixes; the comparison is case-sensitive, and
// a match further inside the text does not count.
bool comeca(const QString& texto, std::initializer_list<const char*> inicios)
{
    for (const char* i : inicios)
        if (texto.startsWith(U(i)))
            return true;
    return false;
}

// Characters 5 to 8 of the lot number padded with zeros to eight.
QString lote(const QString& lotelic)
{
    // "12" is padded to "00000012" and gives "0012"; "00010003" gives "0003"; an empty lot gives
    // "0000". A text longer than eight characters is not cut by the padding, so its characters 5
    // to 8 are still the ones taken.
    return lotelic.trimmed().rightJustified(8, QLatin1Char('0')).mid(4, 4);
}

// ---- record 10

using T10 = Contratos::TContrato10;

// The order of the entries is the order of the fields in the line. The same table formats record
// 10 in registro10 and describes it in Tabelas(), so a change of width or position here reaches
// both.
const TTabelaCampos<T10>& campos10()
{
    static const TTabelaCampos<T10> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::tipoCadastro>},
        {.nome = "codContrato", .tipo = u"ST", .tamanho = 15, .valor = Membro<&T10::chave>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&T10::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T10::codunidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T10::numeroContrato>},
        {.nome = "exercicioContrato", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T10::anoContrato>},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::dtassi>},
        {.nome = "contDecLicitacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&T10::origem>},
        // Filled for origins 5 and 6 only, which no contract is given.
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = nullptr},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T10::unidResp>},
        {.nome = "nroProcesso", .tipo = u"ST", .tamanho = 16, .valor = Membro<&T10::nroProcesso>},
        {.nome = "exercicioProcesso", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T10::anoProcesso>},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::tipoProcesso>},
        {.nome = "naturezaObjeto", .tipo = u"TF", .tamanho = 1, .valor = Membro<&T10::natureza>},
        {.nome = "objetoContrato", .tipo = u"ST", .tamanho = 500, .valor = Membro<&T10::objeto>},
        {.nome = "dataInicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::vigeni>},
        {.nome = "dataFinalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::vigenf>},
        {.nome = "vlContrato", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T10::valor>},
        {.nome = "formaFornecimento", .tipo = u"ST", .tamanho = 50, .valor = Membro<&T10::fornecimento>},
        {.nome = "formaPagamento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&T10::pagamento>},
        {.nome = "indReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::reajuste>},
        {.nome = "dataReajuste", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::dataReajuste>},
        {.nome = "periodicidadeReajuste", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T10::periodicidade>},
        {.nome = "tipoCriterioReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::criterio>},
        {.nome = "dscCriterioReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T10::dscCriterio>},
        {.nome = "indiceUnicoReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::indice>},
        {.nome = "dscIndiceReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T10::dscIndice>},
        {.nome = "unidadeDemPrazoExecucao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::unidPrazo>},
        {.nome = "prazoExecucao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&T10::prazo>},
        {.nome = "multaRescisoria", .tipo = u"ST", .tamanho = 100, .valor = Membro<&T10::multaRescisoria>},
        {.nome = "multaInadimplemento", .tipo = u"ST", .tamanho = 100, .valor = Membro<&T10::multaInadimplemento>},
        {.nome = "garantia", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T10::garantia>},
        {.nome = "cpfSignatarioContratante", .tipo = u"ST", .tamanho = 11, .valor = Membro<&T10::cpfSignatario>},
        {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T10::dtpubl>},
        {.nome = "veiculoDivulgacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&T10::veiculo>},
    };
    return t;
}

// contDecLicitacao: 1 a dispensation by value or a works execution, 4 an
// adhesion to a price registration, 3 a dispensation or a
// non-competition, 2 a tender; 1 without process.
QString origem(TClientDataSet& cds)
{
    // These texts are compared whole with ARTIGO_INCISO, so "Art. 24, inciso II" does not match a
    // longer article that merely begins with it. They are plain ASCII, which is why QLatin1String
    // is enough below; an accented entry would have to go through U().
    static const char* const pequenas[] = {"Art. 24, inciso I", "Art. 24, inciso II", "Art. 75, I, da Lei 14.133/2021",
                                           "Art. 75, II, da Lei 14.133/2021"};
    const QString artigo = campo(cds, "ARTIGO_INCISO");
    // The works execution "1" counts as small whatever the legal ground or the article says.
    bool pequena = campo(cds, "FUNDLEGAL").contains(QLatin1String("DISPENSA (ART. 24)"))
        || campo(cds, "EXECUCAO_OBRA") == QLatin1String("1");
    for (const char* p : pequenas)
        pequena = pequena || artigo == QLatin1String(p);
    const QString licit = campo(cds, "LICIT");
    // The order of the tests decides when several apply. A small dispensation also has "DISPENSA"
    // in its LICIT text and would get "3" if this test came later.
    if (pequena)
        return QStringLiteral("1");
    // An adhesion needs both marks. It is tested before the LICIT text, as the text may be that of
    // the tender adhered to: a "PREGÃO" with CARONA and REGISTROPRECO "S" is "4", not "2".
    if (campo(cds, "CARONA") == QLatin1String("S") && campo(cds, "REGISTROPRECO") == QLatin1String("S"))
        return QStringLiteral("4");
    // These two words may stand anywhere in the text, whereas the tender kinds below must begin
    // it.
    if (licit.contains(QLatin1String("DISPENSA")) || licit.contains(QLatin1String("INEXIGIBILIDADE")))
        return QStringLiteral("3");
    if (comeca(licit, {"MAT / SERV", "OBRA", "LEIL", "PREGÃO"}))
        return QStringLiteral("2");
    // Reached by a contract without process, whose fields are empty, and by a LICIT text with none
    // of the beginnings above. Origin "1" makes registro10 leave out the responsible unit and the
    // process fields.
    return QStringLiteral("1");
}

// Combines the kind of direct contracting with the public call: 1 dispensation, 2 non-competition,
// 3 non-competition by public call, 4 dispensation by public call. registro10 asks for it for
// origin "3" alone, where LICIT holds one of the two words, so the final "0" is not reached from
// there.
QString tipoProcesso(TClientDataSet& cds)
{
    const QString licit = campo(cds, "LICIT");
    const bool chamada = campo(cds, "CHAMADAPUB") == QLatin1String("S");
    const bool inex = licit.contains(QLatin1String("INEXIGIBILIDADE"));
    const bool disp = licit.contains(QLatin1String("DISPENSA"));
    // The non-competition is tested before the dispensation, so a text with both words counts as a
    // non-competition, here and in the public call pair below.
    if (inex && !chamada)
        return QStringLiteral("2");
    if (disp && !chamada)
        return QStringLiteral("1");
    // From here on a match implies a public call, as the cases without one have already returned.
    if (inex)
        return QStringLiteral("3");
    if (disp)
        return QStringLiteral("4");
    return QStringLiteral("0");
}

// The process's responsible unit: its own, else the entity's of the year it
// was homologated in.
QString unidadeResponsavel(TModuloGerador& dm)
{
    // A process without its own unit and without a valid homologation date leaves this empty;
    // nothing is guessed from the contract's own year.
    QString v = campo(dm.CdsAux, "UNIDADE_TCE");
    const QDate dthom = dm.CdsAux.FieldByName(QStringLiteral("DTHOM")).AsDate();
    // The second argument is how many years back to look: with the run in 2023, a process
    // homologated in 2021 asks for the database of 2 years before. One homologated in the run's
    // year or later takes the current entity's unit. The caller must hold a TBasesAnteriores while
    // this runs.
    if (v.isEmpty() && dthom.isValid())
        v = dthom.year() < dm.AnoAtu.toInt()
            ? dm.Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), dm.AnoAtu.toInt() - dthom.year())
            : dm.CodUnid_Resplic;
    return v;
}

// Record 10 of CdsAux's current row, its checks first.
Contratos::TContrato registro10(TModuloGerador& dm, const QSet<QString>& pequenaCompra)
{
    // Works in three steps: fills the record from the row, logs what is missing, then writes the
    // line. A finding does not stop the line, so the file keeps the contract even when the log
    // asks for a correction. The values the later records need are returned to the caller.
    TClientDataSet& c = dm.CdsAux;
    const QString A = U(kContas);
    const QString B = U(kAbaTce);
    const QString naoInformado = U(kNaoInformado);
    const QString codigo = campo(c, "CODIGO");
    const QString db = campo(c, "DB");

    T10 v;
    // "2" marks a rectified contract and "1" a first registration.
    v.tipoCadastro = campo(c, "HOUVE_RETIF") == QLatin1String("S") ? QStringLiteral("2") : QStringLiteral("1");
    // The key sent as codContrato; registro11 repeats it in the items, which is how they are tied
    // to this record.
    v.chave = Contratos::Chave_Contrato(campo(c, "ANO"), codigo);
    v.codigoSicom = dm.CodigoSicom;
    // The unit is looked for in three places: the court's code, then body and unit joined by a
    // "0", then the manager's code. Body "02" and unit "01" give "02001". If all three are blank,
    // the check before the line is written reports it.
    v.codunidade = campo(c, "TU_CODTCE").trimmed();
    if (v.codunidade.isEmpty() && !(campo(c, "TU_ORGAO") + campo(c, "TU_UNIDADE")).isEmpty())
        v.codunidade = campo(c, "TU_ORGAO") + QLatin1Char('0') + campo(c, "TU_UNIDADE");
    if (v.codunidade.isEmpty())
        v.codunidade = campo(c, "CODLO_GESTOR");
    // Only a null CONTRATO_XML gives way to CONTRATONUM. One that is set but empty goes on to the
    // test below, which takes the contract's code instead.
    const QString numero = c.FieldByName(QStringLiteral("CONTRATO_XML")).IsNull() ? campo(c, "CONTRATONUM")
                                                                                    : campo(c, "CONTRATO_XML");
    QString antes = antesDaBarra(numero);
    if (antes.isEmpty())
        antes = antesDaBarra(codigo);
    // Only the digits are kept: "45/2023" is sent as "45". A text such as "S/N" passes the empty
    // test above as "S", loses it here and ends as an empty number, which the checks log.
    v.numeroContrato = Somente_Numeros(antes);
    v.anoContrato = Somente_Numeros(campo(c, "ANO"));
    v.dtassi = data(c, "DTASSI");
    const QDate dtassi = c.FieldByName(QStringLiteral("DTASSI")).AsDate();

    // The origin and the process.
    v.origem = origem(c);
    const QString& o = v.origem;
    // Origin "1" has no process to answer for, so its responsible unit stays empty.
    if (o != QLatin1String("1") && o != QLatin1String("8") && o != QLatin1String("9"))
        v.unidResp = unidadeResponsavel(dm);
    // The court's code of the process comes first; its internal number is used only when that code
    // has no digits at all.
    QString nroProcesso = Somente_Numeros(campo(c, "CL_CODTCE"));
    if (nroProcesso.isEmpty())
        nroProcesso = Somente_Numeros(campo(c, "CL_NUMERO"));
    QString anoProcesso = Somente_Numeros(campo(c, "CL_ANO"));
    if (o == QLatin1String("9")) {
        v.nroProcesso = nroProcesso;
        v.anoProcesso = anoProcesso;
    } else if (o != QLatin1String("1")) {
        // Origins 2 to 4 need a process, so its missing number or year is logged. This is done on
        // the values read, before the small purchase test below may leave them out of the record.
        const QString desc = QStringLiteral("NÃO INFORMADO. CONTRATO: ") + codigo;
        if (nroProcesso.isEmpty())
            erro(dm, QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO"), desc, A);
        if (anoProcesso.isEmpty())
            erro(dm, QStringLiteral("EXERCÍCIO DO PROCESSO LICITATÓRIO"), desc, A);
        // The date compared depends on the kind of process; the messages below name the
        // homologation, the publication of the ratification or the opening. The contract is
        // reported only when the process's date is strictly later, so both on the same day pass,
        // and a missing date on either side skips the comparison.
        const QDate dtProcesso = Contratos::Data_Processo(c);
        if (dtassi.isValid() && dtProcesso.isValid() && dtProcesso > dtassi) {
            const QString cadastro = QStringLiteral(
                "VERIFICAR EM: MÓDULO COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> CADASTRO DE LICITAÇÃO");
            // The advice points to the tender's registration, except for origin "3", whose date is
            // corrected among the publications.
            QString titulo, parte, conserto = cadastro;
            if (o == QLatin1String("2")) {
                titulo = QStringLiteral("DT. ASSI. DO CONTRATO MENOR QUE A DT. DE HOMOLOG. DA LICIT.");
                parte = QStringLiteral(", DATA DE HOMOLOGAÇÃO DA LICITAÇÃO: ");
            } else if (o == QLatin1String("3")) {
                titulo = QStringLiteral("DT. ASSI. DO CONTRATO MENOR QUE A DT. DE PUB. DA DISP./INEX.");
                parte = QStringLiteral(", DATA DE PUBLICAÇÃO DO TERMO DE RATIFICAÇÃO DA DISPENSA/INEXIGIBILIDADE: ");
                conserto
                    = QStringLiteral("VERIFICAR EM: MÓDULO COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> PUBLICAÇÕES");
            } else if (o == QLatin1String("4")) {
                titulo = QStringLiteral("DT. ASSI. DO CONTRATO MENOR QUE A DT. ABERTURA DO PROCESSO.");
                parte = QStringLiteral(", DATA DE ABERTURA DO PROCESSO: ");
            }
            if (!titulo.isEmpty())
                erro(dm, titulo,
                     QStringLiteral("CONTRATO: ") + codigo + QStringLiteral(", DATA DE ASSINATURA DO CONTRATO: ")
                         + Regional::DateToStr(dtassi) + QStringLiteral(", PROCESSO: ") + campo(c, "PROCLIC") + parte
                         + Regional::DateToStr(dtProcesso),
                     conserto);
        }
        // pequenaCompra holds its processes as "NUMLIC;DB", so the key must be put together in the
        // same way here. A process in the set is sent with number and year empty, although they
        // were checked above.
        if (!pequenaCompra.contains(campo(c, "NUMLIC") + QLatin1Char(';') + db)) {
            v.nroProcesso = nroProcesso;
            v.anoProcesso = anoProcesso;
        }
    }
    // The type of process stays empty for the other origins.
    if (o == QLatin1String("3"))
        v.tipoProcesso = tipoProcesso(c);

    // The nature of the object and what goes with a supply.
    const QString segundo = campo(c, "TIPOCO").mid(1, 1);
    // The nature is the second character of TIPOCO: "03" gives 3. A blank, or a text of a single
    // character, means no nature at all, which is kept apart from a nature that cannot be read.
    const bool semNatureza = segundo.trimmed().isEmpty();
    bool numerica = false;
    int natureza = segundo.toInt(&numerica);
    // A second character that is no digit becomes nature 0, which is sent and also logged further
    // down as not informed.
    if (!numerica)
        natureza = 0;
    v.natureza = semNatureza ? QStringLiteral(" ") : QString::number(natureza);
    // For natures 4 and 5 the supply fields (form, payment, term, fines and guarantee) stay empty,
    // and their checks are skipped too.
    const bool concessao = !semNatureza && (natureza == 4 || natureza == 5);
    v.objeto = campo(c, "OBJETO_COMPLETO");
    // The fullest description is preferred: OBJETO_COMPLETO, then OBJETO, then OBJETI.
    if (v.objeto.isEmpty())
        v.objeto = campo(c, "OBJETO");
    if (v.objeto.isEmpty())
        v.objeto = campo(c, "OBJETI");
    // Cut to the field's width in campos10.
    v.objeto = v.objeto.left(500);
    v.vigeni = data(c, "VIGENI");
    v.vigenf = data(c, "VIGENF");
    v.valor = Formata_Valor(c.FieldByName(QStringLiteral("VALCON")).AsFloat(), 2);
    if (!concessao) {
        static const char* const formas[] = {"Empreitada por Preço Global", "Empreitada por Preço Unitário",
                                             "Empreitada Integral", "Tarefa", "Execução Direta"};
        const QString regexe = campo(c, "REGEXE");
        // REGEXE "1" to "5" picks the form of the same position: "3" gives formas[2], "Empreitada
        // Integral". Another value leaves the field empty without a log row.
        for (int i = 1; i <= 5; ++i)
            if (regexe == QString::number(i))
                v.fornecimento = U(formas[i - 1]);
        v.pagamento = campo(c, "FORPAG").left(100);
        const QString tipoPrazo = campo(c, "TIPOPRAZO_TCE");
        // The term's unit is "1" for days (D) and "2" for months (M); another letter leaves it
        // empty, and the checks then ask for it.
        v.unidPrazo = tipoPrazo == QLatin1String("D") ? QStringLiteral("1")
            : tipoPrazo == QLatin1String("M")         ? QStringLiteral("2")
                                                      : QString();
        v.prazo = campo(c, "PRAZO_TCE");
        // Only a null fine gets the standard wording, here and for the default fine below; one
        // recorded as an empty text is sent empty.
        v.multaRescisoria = c.FieldByName(QStringLiteral("MULTA_RESCISORIA")).IsNull()
            ? QStringLiteral("Multa Rescisória")
            : campo(c, "MULTA_RESCISORIA").left(100);
        v.multaInadimplemento = c.FieldByName(QStringLiteral("MULTA_INADIMPLENCIA")).IsNull()
            ? QStringLiteral("Multa Inadimplência")
            : campo(c, "MULTA_INADIMPLENCIA").left(100);
        // The guarantee is recorded in two digits and sent in one: "03" becomes "3". Anything
        // outside "01" to "05" stays empty and is logged.
        const QString garant = campo(c, "GARANT");
        for (int i = 1; i <= 5; ++i)
            if (garant == QStringLiteral("0") + QString::number(i))
                v.garantia = QString::number(i);
    }

    // The readjustment.
    const bool reajuste = campo(c, "REAJUSTE").toUpper() == QLatin1String("S");
    // The indicator is sent for every contract, "1" with and "2" without readjustment. The six
    // fields that detail it are read only in the first case.
    v.reajuste = reajuste ? QStringLiteral("1") : QStringLiteral("2");
    if (reajuste) {
        v.dataReajuste = data(c, "DATAREAJUSTE");
        v.periodicidade = campo(c, "PERIODICIDADEREAJUSTE");
        v.criterio = campo(c, "TIPOCRITERIOREAJUSTE");
        v.dscCriterio = campo(c, "DSCCRITERIOREAJUSTE");
        v.indice = campo(c, "INDICEREAJUSTE");
        v.dscIndice = campo(c, "DSCINDICEREAJUSTE");
    }

    // The checks, in the court's order.
    if (!concessao) {
        if (v.garantia.isEmpty())
            erro(dm, QStringLiteral("GARANTIA DO CONTRATO: ") + v.numeroContrato + QLatin1Char('/') + v.anoContrato,
                 naoInformado, A);
        const QString prazoConserto
            = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES > CONTRATOS > ABA TCE");
        if (v.unidPrazo.isEmpty())
            erro(dm, QStringLiteral("UNIDADE DE MEDIDA DO PRAZO PARA ENTREGA DO OBJETO OU EXECUÇÃO DO CONTRATO"),
                 QStringLiteral("NÃO INFORMADO. Contrato: ") + codigo, prazoConserto);
        if (v.prazo.isEmpty())
            erro(dm, QStringLiteral("PRAZO DE EXECUÇÃO"), QStringLiteral("NÃO INFORMADO. Contrato: ") + codigo,
                 prazoConserto);
    }
    if (reajuste) {
        if (v.dataReajuste.isEmpty())
            erro(dm, QStringLiteral("DATA REAJUSTE DO CONTRATO"), naoInformado, B);
        if (v.periodicidade.isEmpty())
            erro(dm, QStringLiteral("PERIODICIDADE DO REAJUSTE DO CONTRATO"), naoInformado, B);
        if (v.criterio.isEmpty())
            erro(dm, QStringLiteral("TIPO DE CRITÉRIO REAJUSTE DO CONTRATO"), naoInformado, B);
        // The criterion's description is asked for under criteria "2" and "3" only, and the
        // index's description, below, under index "6" only.
        if (v.dscCriterio.isEmpty() && (v.criterio == QLatin1String("2") || v.criterio == QLatin1String("3")))
            erro(dm, QStringLiteral("DESCRIÇÃO DO INDICE REAJUSTE DO CONTRATO"), naoInformado, B);
        if (v.indice.isEmpty())
            erro(dm, QStringLiteral("INDICE UNICO DE REAJUSTE DO CONTRATO"), naoInformado, B);
        if (v.dscIndice.isEmpty() && v.indice == QLatin1String("6"))
            erro(dm, QStringLiteral("DESCRIÇÃO DO INDICE UNICO DE REAJUSTE DO CONTRATO"), naoInformado, B);
        // Criterion "1" goes with an index and the others with a description, so the field that
        // does not belong is emptied. This comes after the checks, which would otherwise report as
        // missing an index that was recorded and then cleared here.
        if (v.criterio != QLatin1String("1"))
            v.indice.clear();
        else
            v.dscCriterio.clear();
        // Must follow the step above, as a cleared index also drops its description. Criterion "2"
        // with index "6" ends with the criterion's description alone; criterion "1" with index "6"
        // keeps the index and its description.
        if (v.indice != QLatin1String("6"))
            v.dscIndice.clear();
    }
    if (v.numeroContrato.isEmpty())
        erro(dm, QStringLiteral("NÚMERO DO CONTRATO"), naoInformado, A + QLatin1Char(' '));
    if (!dtassi.isValid())
        erro(dm, QStringLiteral("DATA DA ASSINATURA DO CONTRATO: ") + codigo, naoInformado, A);
    // The works are looked up for nature 1 only, as the condition stops before the query for the
    // others.
    if (natureza == 1 && !semNatureza && Contratos::Sem_Obra(dm, codigo))
        erro(dm, QStringLiteral("OBRAS NÃO INFORMADAS PARA O CONTRATO DE OBRA: ") + codigo, naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS - ABA OBRAS"));
    // Catches a second character of TIPOCO that is "0" or not a digit. A blank one is sent as a
    // space and is not logged here.
    if (!semNatureza && natureza == 0)
        erro(dm, QStringLiteral("NATUREZA DO CONTRATO: ") + codigo, naoInformado, A);
    if (v.objeto.isEmpty())
        erro(dm, QStringLiteral("NATUREZA DO OBJETO RESUMIDO/OBJETIVO DO CONTRATO: ") + codigo, naoInformado, A);
    // Digits only. It is also returned to the caller, so that the contract's later records have
    // the signatory at hand.
    v.cpfSignatario = Somente_Numeros(campo(c, "CPFSIGNATARIO"));
    if (v.cpfSignatario.isEmpty())
        erro(dm, QStringLiteral("CPF DO RESPONSAVEL DO CONTRATO: ") + codigo, naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS - ABA \"RESPONSÁVEIS\"."));
    v.dtpubl = data(c, "DTPUBL");
    if (v.dtpubl.isEmpty())
        erro(dm, QStringLiteral("DATA DE PUBLICAÇÃO DO CONTRATO: ") + codigo, naoInformado, A);
    v.veiculo = campo(c, "VEICPUB").left(50);
    if (v.veiculo.isEmpty())
        erro(dm, QStringLiteral("VEICULO DE PUBLICAÇÃO DO CONTRATO: ") + codigo, naoInformado, A);
    // Checked although record 10 has no field for the instrument type.
    if (campo(c, "TIPO_INSTRU").trimmed().isEmpty())
        erro(dm, QStringLiteral("TIPO DE INSTRUMENTO DO CONTRATO: ") + codigo, naoInformado, A);
    // Blank only after the three sources at the top of the method have failed.
    if (v.codunidade.trimmed().isEmpty())
        Contratos::Sem_Unidade(dm, codigo);

    dm.Gravar_Linha(Formata_Registro(campos10(), v), true);
    // The values are matched to the struct's members by position, so a member inserted or moved in
    // TContrato must be followed here; several of them are strings or flags that would change
    // places without an error from the compiler.
    return {codigo, db, v.chave, v.cpfSignatario, natureza, concessao, semNatureza};
}

// ---- records 11 to 13

// An item of the contract: CdsAux1's current row.
void registro11(TModuloGerador& dm, const Contratos::TContrato& c)
{
    // The columns that describe the item or the work come ready formatted from the shared helper,
    // which takes the nature of the object. They stand between the lot and the quantity, so the
    // line below must keep that order.
    const QString obra = Contratos::Campos_Item_Obra(dm, dm.CdsAux1, QStringLiteral("(11)"), c.natureza, c.codigo);
    // This line is put together field by field instead of from a table. Its second field repeats
    // codContrato of record 10; quantity and unit price go with four decimals, unlike the two of
    // the contract's value.
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("11")) + Formata_Campo(QStringLiteral("ST"), 15, c.chave)
            + Formata_Campo(QStringLiteral("ST"), 4, Somente_Numeros(lote(campo(dm.CdsAux1, "LOTELIC")))) + obra
            + Formata_Campo(QStringLiteral("VL4"), 14,
                            Formata_Valor(dm.CdsAux1.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 4))
            + Formata_Campo(QStringLiteral("VL4"), 14,
                            Formata_Valor(dm.CdsAux1.FieldByName(QStringLiteral("VALORUNITARIO")).AsFloat(), 4)),
        true);
}

// ---- records 20 and 21

using T20 = Contratos::TTermo20;

// The second field, codAditivo, is the amendment's number within this file, which record 21
// repeats. The contract is identified by its number and signing date, not by the key of record 10.
const TTabelaCampos<T20>& campos20()
{
    static const TTabelaCampos<T20> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'2', u'0'>},
        {.nome = "codAditivo", .tipo = u"ST", .tamanho = 15, .valor = Membro<&T20::seq>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&T20::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T20::unidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T20::numeroContrato>},
        {.nome = "dataAssinaturaContOriginal", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T20::assinaturaContrato>},
        {.nome = "nroSeqTermoAditivo", .tipo = u"ST", .tamanho = 3, .valor = Membro<&T20::numeroTermo>},
        {.nome = "dtAssinaturaTermoAditivo", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T20::assinatura>},
        {.nome = "tipoAlteracaoValor", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T20::tipoAlteracaoValor>},
        {.nome = "tipoTermoAditivo", .tipo = u"TF", .tamanho = 2, .valor = Membro<&T20::tipo>},
        {.nome = "dscAlteracao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&T20::descricao>},
        {.nome = "novaDataTermino", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T20::novaDataTermino>},
        {.nome = "percentualReajuste", .tipo = u"VE", .tamanho = 6, .valor = Membro<&T20::percentual>},
        {.nome = "indiceUnicoReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T20::indice>},
        {.nome = "dscIndiceReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T20::dscIndice>},
        {.nome = "valorAditivo", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T20::valor>},
        {.nome = "dataPublicacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T20::publicacao>},
        {.nome = "veiculoDivulgacao", .tipo = u"ST", .tamanho = 50, .valor = Membro<&T20::veiculo>},
    };
    return t;
}

// The earliest publication of the amendment sent to the court: `coluna` of it.
QString publicacao(const char* coluna, const char* nome)
{
    // Built as a column of the amendments' query and null when no such publication exists. The
    // date and the vehicle are asked for separately, so both must keep the same filter and order,
    // or they could come from different publications. The two names are pasted into the SQL and
    // must be fixed texts.
    return QStringLiteral("(SELECT FIRST 1 p.") + QLatin1String(coluna)
        + QStringLiteral(" FROM contratos_publicacoes p WHERE p.contrato = t.contrato AND p.termo = t.termo "
                         "AND p.db = t.db AND p.envia_tce = 'S' ORDER BY p.dtpub) AS ")
        + QLatin1String(nome);
}

// Opens in CdsAux4 the amendments signed or sent to the court in the period. The cancellation term
// ("00000/00" with ANULADO in its description) is left out here because apostilasERescisoes sends
// it as record 40. A term without type counts as 6, whose description is sent. The sort is by
// column position (contract, signature, term) and sets the numbering of the amendments, so a
// column added before those shifts it.
void Abrir_Aditamentos(TModuloGerador& dm, const TValoresSQL& valores)
{
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT t.pk_contratosaditamento, t.contrato AS contratoant, con.codigo AS codigo4, ")
            + Contratos::SQL_Unidade("codunidade5")
            + QStringLiteral(", con.dtassi AS dataassinaturacontoriginal, con.contrato_xml, con.contratonum, "
                             "COALESCE(t.tipo_tce, 6) AS tipotermoaditivo, "
                             "SUBSTRING(t.descricao FROM 1 FOR 250) AS descricaoalteracao, "
                             "t.termo AS nroseqtermoaditivo, t.dtlan AS dataassinaturatermoaditivo, "
                             "t.dataencerramento AS novadatatermino, t.valor AS valoraditivo, ")
            + publicacao("dtpub", "datapublicacao") + QStringLiteral(", ")
            + publicacao("nome_veicpub", "veiculodivulgacao")
            + QStringLiteral(", CASE WHEN t.valor > 0 THEN '1' WHEN t.valor < 0 THEN '2' ELSE '3' END "
                             "AS tipoalteracaovalor, COALESCE(con.tipoco, '0') AS naturezaobjeto, con.db, "
                             "t.percentualreajuste, t.indicereajuste, t.dscindicereajuste "
                             "FROM contratosaditamento t JOIN contratos con ON ")
            + Contratos::SQL_Termo_Do_Contrato() + Contratos::SQL_Junta_Unidade() + QStringLiteral(" WHERE ")
            + Contratos::SQL_Da_Entidade() + Contratos::SQL_Com_Fornecimento()
            + QStringLiteral(" AND (t.dtlan BETWEEN :INI AND :FIM OR t.dtenvio_tce BETWEEN :INI AND :FIM) "
                             "AND NOT (t.termo = '00000/00' AND t.descricao CONTAINING 'ANULADO') "
                             "ORDER BY 2, 5, 10"),
        dm.CdsAux4, valores);
}

// Opens in CdsAux5 the items whose quantity or unit price an amendment of the same period changed.
// The type is "1" only when the quantity rises: from 10 to 15 gives "1" and 5; from 10 to 7 gives
// "2" and -3; a change of price alone gives "2" and 0. GROUP BY goes by position and skips 14, the
// sum, so new columns must renumber it. The joins to the process are inner: a contract without one
// brings no items.
void Abrir_Itens_Aditados(TModuloGerador& dm, const TValoresSQL& valores)
{
    dm.Abrir_Consulta(
        // The lot is that of the item's final proposal in the process.
        QStringLiteral("SELECT g.*, ") + Contratos::SQL_Lote_Da_Proposta("g")
            + QStringLiteral(
                " AS lotelic FROM ("
                "SELECT t.contrato, t.termo, t.dtlan, a.cadpro, COALESCE(NULLIF(TRIM(d.cadprotce), ''), a.cadpro) AS "
                "coditem, cl.numlic, "
                "SUBSTRING(ci.tabela_obra FROM 1 FOR 1) AS tabela_obra, ci.codigo_sinapi, ci.codigo_sicro, "
                "ci.descr_tabela_obra, ci.itemplanilha_tce, "
                "CASE WHEN a.qtd_aditada > a.qtd_anterior THEN '1' ELSE '2' END AS tipoalteracao, "
                "a.vl_unitario AS valorunit, SUM(a.qtd_aditada - a.qtd_anterior) AS qtdacrescdescresc, t.db "
                "FROM contratos_itensadit a "
                "JOIN contratosaditamento t ON t.pk_contratosaditamento = a.fk_contratosaditamento "
                "JOIN contratos con ON ")
            + Contratos::SQL_Termo_Do_Contrato()
            + QStringLiteral(" JOIN cadlicitacao lc ON lc.pk_cadlicitacao = con.fk_cadlicitacao "
                             "JOIN cadlic cl ON cl.pk_cadlic = lc.fk_cadlic "
                             "LEFT JOIN cadest d ON d.cadpro = a.cadpro AND d.db = a.db "
                             "LEFT JOIN contratositemlicit ci ON ci.contrato = con.codigo AND ci.db = con.db "
                             "AND ci.cadpro = a.cadpro WHERE ")
            + Contratos::SQL_Da_Entidade()
            + QStringLiteral(" AND (a.qtd_aditada <> a.qtd_anterior OR a.vl_unitario <> a.vl_unitario_ant) "
                             "AND (t.dtlan BETWEEN :INI AND :FIM OR t.dtenvio_tce BETWEEN :INI AND :FIM) "
                             "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15) g ORDER BY g.cadpro"),
        dm.CdsAux5, valores);
}

// A readjustment term's percentage, index and index description.
template <class TTermo>
void reajuste(TClientDataSet& c, TTermo& v)
{
    // A null percentage stays empty instead of becoming zero, so the check that follows can tell
    // one not informed from a recorded 0. Amendments and apostilles share this, as both queries
    // use the same three column names.
    TField& pct = c.FieldByName(QStringLiteral("PERCENTUALREAJUSTE"));
    if (!pct.IsNull())
        v.percentual = Formata_Valor(pct.AsFloat(), 2);
    v.indice = campo(c, "INDICEREAJUSTE");
    v.dscIndice = campo(c, "DSCINDICEREAJUSTE");
}

// The amendment of CdsAux4's current row, numbered `seq` in the file.
void registro20(TModuloGerador& dm, const QString& seq)
{
    // Which fields are filled depends on the term's type: the description for 06 and 14, the new
    // end date for 07 and 13, the readjustment for 04. For other types they stay empty even when
    // the row has them. As in record 10, findings are logged and the line is still written.
    TClientDataSet& c = dm.CdsAux4;
    const QString codigo = campo(c, "CODIGO4");
    const QString termo = campo(c, "NROSEQTERMOADITIVO");
    T20 v;
    v.seq = seq;
    v.codigoSicom = dm.CodigoSicom;
    v.unidade = campo(c, "CODUNIDADE5");
    v.numeroContrato = Contratos::Numero_Do_Contrato(dm, c, "(20)", codigo);
    v.assinaturaContrato = data(c, "DATAASSINATURACONTORIGINAL");
    Contratos::Sem_Assinatura_Do_Contrato(dm, "(20)", codigo, v.assinaturaContrato);
    // A term number that cannot be read as a number is logged with its original text, so that the
    // user can find it.
    if (!Contratos::Numero_Termo(termo, v.numeroTermo, true))
        Contratos::Numero_Nao_Numerico(dm, QStringLiteral("(20)"), QStringLiteral("DO TERMO"), codigo, termo);
    v.assinatura = data(c, "DATAASSINATURATERMOADITIVO");
    v.tipoAlteracaoValor = campo(c, "TIPOALTERACAOVALOR");
    // Padded to two digits before the comparisons below, which are made on text: 6 becomes "06".
    v.tipo = TModuloGerador::Zeros_Esquerda(c.FieldByName(QStringLiteral("TIPOTERMOADITIVO")).AsInteger(), 2);
    if (v.tipo == QLatin1String("06") || v.tipo == QLatin1String("14"))
        v.descricao = campo(c, "DESCRICAOALTERACAO");
    if (v.tipo == QLatin1String("07") || v.tipo == QLatin1String("13"))
        v.novaDataTermino = data(c, "NOVADATATERMINO");
    if (v.unidade.trimmed().isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    // Only this type carries a readjustment. It is checked as recorded, and after that the index's
    // description is dropped unless the index begins with "6".
    if (v.tipo == QLatin1String("04")) {
        reajuste(c, v);
        Contratos::Conferir_Reajuste_Termo(dm, "ADITAMENTO", codigo, v.percentual, v.indice, v.dscIndice);
        if (!v.indice.startsWith(QLatin1Char('6')))
            v.dscIndice.clear();
    }
    v.veiculo = Contratos::Conferir_Publicacao_Termo(dm, c, codigo, termo);
    // The sign is told by tipoAlteracaoValor and the amount goes without it: -1500 is sent as type
    // "2" and 1500. Type "3" covers zero and null, and sends zero.
    v.valor = v.tipoAlteracaoValor == QLatin1String("3")
        ? Formata_Valor(0.0, 2)
        : Formata_Valor(std::fabs(c.FieldByName(QStringLiteral("VALORADITIVO")).AsFloat()), 2);
    v.publicacao = data(c, "DATAPUBLICACAO");
    dm.Gravar_Linha(Formata_Registro(campos20(), v), true);
}

// An item the amendment `seq` changed: CdsAux5's current row.
void registro21(TModuloGerador& dm, const QString& seq, int natureza)
{
    // seq must be the number just given to the record 20 of this item's amendment, as it is the
    // link between the two lines.
    TClientDataSet& c = dm.CdsAux5;
    const QString obra = Contratos::Campos_Item_Obra(dm, c, QStringLiteral("(21)"), natureza, campo(c, "CONTRATO"));
    // As in record 20, the direction goes in tipoAlteracao and the quantity without sign: a
    // reduction of 3 is sent as "2" with 3. The unit price is the one after the amendment.
    dm.Gravar_Linha(
        Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("21")) + Formata_Campo(QStringLiteral("ST"), 15, seq)
            + Formata_Campo(QStringLiteral("ST"), 4, lote(campo(c, "LOTELIC"))) + obra
            + Formata_Campo(QStringLiteral("IN"), 1, campo(c, "TIPOALTERACAO"))
            + Formata_Campo(QStringLiteral("VL4"), 14,
                            Formata_Valor(std::fabs(c.FieldByName(QStringLiteral("QTDACRESCDESCRESC")).AsFloat()), 4))
            + Formata_Campo(QStringLiteral("VL4"), 14,
                            Formata_Valor(c.FieldByName(QStringLiteral("VALORUNIT")).AsFloat(), 4)),
        true);
}

// The key that joins an amendment to its changed items. The day is part of it, so that terms of
// one contract with the same number but different dates keep their own items; it goes as a day
// count, which depends on no date format. Both sides must build the key here, from the same four
// values.
QString chaveAditamento(const QString& contrato, const QString& termo, const QDate& dia, const QString& db)
{
    return CamposCds::TLinhasPorChave::chave({contrato, termo, QString::number(dia.toJulianDay()), db});
}

// Writes each amendment followed by its changed items. The two queries are opened once for the
// whole period and joined in memory by key, which avoids a query for each amendment.
void aditamentos(TdmGera2023& dm, const TValoresSQL& valores)
{
    Abrir_Aditamentos(dm, valores);
    Abrir_Itens_Aditados(dm, valores);
    // Reads CdsAux5 through and keeps row numbers, so the dataset must stay open and in the same
    // order until the loop below ends.
    const CamposCds::TLinhasPorChave itensAditados(dm.CdsAux5, [&dm] {
        return chaveAditamento(campo(dm.CdsAux5, "CONTRATO"), campo(dm.CdsAux5, "TERMO"),
                               dm.CdsAux5.FieldByName(QStringLiteral("DTLAN")).AsDate(), campo(dm.CdsAux5, "DB"));
    });
    int sequencia = 0;
    for (; !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
        // Numbered from 1 in each file, in the order of the query; amendments without items take a
        // number too.
        const QString seq = QString::number(++sequencia);
        registro20(dm, seq);
        ++dm.Contador;
        const QString tipo
            = TModuloGerador::Zeros_Esquerda(dm.CdsAux4.FieldByName(QStringLiteral("TIPOTERMOADITIVO")).AsInteger(), 2);
        // Only these four types have items in record 21. For the others the loop goes on to the
        // next amendment, even when items were changed.
        if (tipo != QLatin1String("09") && tipo != QLatin1String("10") && tipo != QLatin1String("11")
            && tipo != QLatin1String("14"))
            continue;
        bool ok = false;
        // TIPOCO is read here as a whole number, so "03" gives 3; a text that is no number counts
        // as 0.
        int natureza = campo(dm.CdsAux4, "NATUREZAOBJETO").toInt(&ok);
        if (!ok)
            natureza = 0;
        const QString codigo = campo(dm.CdsAux4, "CODIGO4");
        const QString termo = campo(dm.CdsAux4, "NROSEQTERMOADITIVO");
        // CdsAux4 calls the date DATAASSINATURATERMOADITIVO and CdsAux5 calls it DTLAN, but both
        // are t.dtlan, which is what makes the keys meet.
        const std::span<const int> itens = itensAditados.linhas(chaveAditamento(
            codigo, termo, dm.CdsAux4.FieldByName(QStringLiteral("DATAASSINATURATERMOADITIVO")).AsDate(),
            campo(dm.CdsAux4, "DB")));
        for (const int linha : itens) {
            // registro21 reads the current row, so the dataset is moved to the item first. The
            // product also goes to the submission's list, since the file now cites it.
            dm.CdsAux5.setRecNo(linha);
            dm.listaItensRemessa << campo(dm.CdsAux5, "CADPRO");
            registro21(dm, seq, natureza);
        }
        // The amendment has already been written at this point; the log asks the user for the
        // items that its type requires.
        if (itens.empty())
            erro(dm, QStringLiteral("(21) ITENS ADITADOS"),
                 QStringLiteral("CONTRATO: ") + codigo + QStringLiteral(", TERMO: ") + termo
                     + QStringLiteral(". É OBRIGATÓRIO INFORMAR OS ITENS DO ADITAMENTO PARA TERMOS ADITIVOS TIPO "
                                      "\"09\", \"10\", \"11\" OU \"14\"."),
                 QStringLiteral("INFORMAR EM CONTAS/COMPRAS > CONTRATOS > ABA \"ADITAMENTOS/AJUSTES\""));
    }
    dm.CdsAux4.Close();
    dm.CdsAux5.Close();
}

// ---- records 30 and 40

using T30 = Contratos::TTermo30;

// No key of the file's own here: the apostille finds its contract by unit, number and signing
// date, so these must be sent as they are in record 10. The rescission below does the same.
const TTabelaCampos<T30>& campos30()
{
    static const TTabelaCampos<T30> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'3', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T30::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T30::unidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T30::numeroContrato>},
        {.nome = "dtAssinatura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T30::assinaturaContrato>},
        {.nome = "tipoApostila", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T30::tipo>},
        {.nome = "nroSeqApostila", .tipo = u"IN", .tamanho = 3, .valor = Membro<&T30::numeroTermo>},
        {.nome = "dataApostila", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T30::data>},
        {.nome = "tipoAlteracaoApostila", .tipo = u"IN", .tamanho = 1, .valor = Membro<&T30::tipoAlteracao>},
        {.nome = "dscAlteracao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&T30::descricao>},
        {.nome = "percentualReajuste", .tipo = u"VE", .tamanho = 6, .valor = Membro<&T30::percentual>},
        {.nome = "indiceUnicoReajuste", .tipo = u"ST", .tamanho = 1, .valor = Membro<&T30::indice>},
        {.nome = "dscIndiceReajuste", .tipo = u"ST", .tamanho = 300, .valor = Membro<&T30::dscIndice>},
        {.nome = "valorApostila", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T30::valor>},
    };
    return t;
}

using T40 = Contratos::TTermo40;

// Seven fields, the last two being the date of the cancellation and the amount cancelled.
const TTabelaCampos<T40>& campos40()
{
    static const TTabelaCampos<T40> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'4', u'0'>},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&T40::codigoSicom>},
        {.nome = "codUnidadeSub", .tipo = u"ST", .tamanho = 8, .valor = Membro<&T40::unidade>},
        {.nome = "nroContrato", .tipo = u"ST", .tamanho = 14, .valor = Membro<&T40::numeroContrato>},
        {.nome = "dataAssinatura", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T40::assinaturaContrato>},
        {.nome = "dataRescisao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&T40::data>},
        {.nome = "valorCancelamentoContrato", .tipo = u"VL", .tamanho = 14, .valor = Membro<&T40::valor>},
    };
    return t;
}

// The apostille of CdsAux6's current row.
void registro30(TModuloGerador& dm)
{
    // Same course as registro20: fill, check, log and write in any case. The apostille's own
    // fields are reported with the contract's code, as the line itself carries no other clue to
    // the user.
    TClientDataSet& c = dm.CdsAux6;
    const QString naoInformado = U(kNaoInformado);
    const QString codigo = campo(c, "CODIGO");
    const QString termo = campo(c, "NROSEQAPOSTILA");
    T30 v;
    v.codigoSicom = dm.CodigoSicom;
    v.unidade = campo(c, "CODUNIDADE");
    v.numeroContrato = Contratos::Numero_Do_Contrato(dm, c, "(30)", codigo);
    v.assinaturaContrato = data(c, "DTASSI");
    Contratos::Sem_Assinatura_Do_Contrato(dm, "(30)", codigo, v.assinaturaContrato);
    v.tipo = campo(c, "TIPOAPOSTILA");
    if (!Contratos::Numero_Termo(termo, v.numeroTermo))
        Contratos::Numero_Nao_Numerico(dm, QStringLiteral("(30)"), QStringLiteral("DA APOSTILA"), codigo, termo);
    v.data = data(c, "DATAAPOSTILA");
    v.tipoAlteracao = campo(c, "TIPOALTERACAO");
    v.descricao = campo(c, "DESCALTERACAO");
    if (v.unidade.trimmed().isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    // Only an apostille of type "01" is a readjustment; for the others the percentage, the index
    // and its description stay empty.
    if (v.tipo == QLatin1String("01")) {
        reajuste(c, v);
        Contratos::Conferir_Reajuste_Termo(dm, "APOSTILAMENTO", codigo, v.percentual, v.indice, v.dscIndice);
    }
    const QString apostilas
        = QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Contratos - Apostilamentos");
    if (termo.trimmed().isEmpty())
        erro(dm, QStringLiteral("Número do Termo da apostila: Contrato ") + codigo, naoInformado, apostilas);
    if (v.tipo.trimmed().isEmpty())
        erro(dm, QStringLiteral("Tipo de apostila: Contrato ") + codigo, naoInformado, apostilas);
    if (v.tipoAlteracao.trimmed().isEmpty())
        erro(dm, QStringLiteral("Tipo de alteração da apostila: Contrato ") + codigo, naoInformado, apostilas);
    if (v.descricao.trimmed().isEmpty())
        erro(dm, QStringLiteral("Descrição da alteração: Contrato ") + codigo, naoInformado, apostilas);
    // Type of alteration "3" sends zero whatever amount is recorded.
    v.valor = Formata_Valor(
        v.tipoAlteracao == QLatin1String("3") ? 0.0 : c.FieldByName(QStringLiteral("VALORAPOSTILA")).AsFloat(), 2);
    dm.Gravar_Linha(Formata_Registro(campos30(), v), true);
}

// The rescission of cdsAux7's current row.
void registro40(TModuloGerador& dm)
{
    TClientDataSet& c = dm.cdsAux7;
    const QString codigo = campo(c, "CODIGO");
    T40 v;
    v.codigoSicom = dm.CodigoSicom;
    v.unidade = campo(c, "CODUNIDADE");
    v.numeroContrato = Contratos::Numero_Do_Contrato(dm, c, "(40)", codigo);
    v.assinaturaContrato = data(c, "DTASSI");
    Contratos::Sem_Assinatura_Do_Contrato(dm, "(40)", codigo, v.assinaturaContrato);
    // The date is the contract's own cancellation date (con.dtanula), not that of the term. The
    // amount is the term's and comes from the query already without its sign.
    v.data = data(c, "DATARESCISAO");
    v.valor = Formata_Valor(c.FieldByName(QStringLiteral("VALORADIT")).AsFloat(), 2);
    if (v.unidade.trimmed().isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    dm.Gravar_Linha(Formata_Registro(campos40(), v), true);
}

// Writes the apostilles and then the rescissions, one query after the other, each closed when its
// records are done.
void apostilasERescisoes(TdmGera2023& dm, const TValoresSQL& valores)
{
    // The columns common to both queries. They fill the first six positions, so the term's own key
    // comes seventh and ORDER BY 1, 7 sorts by contract and then by term; a column added here
    // would move it. That key also keeps DISTINCT from merging two terms of one contract that look
    // alike.
    const QString colunas = QStringLiteral("SELECT DISTINCT con.codigo, ") + Contratos::SQL_Unidade("codunidade")
        + QStringLiteral(", con.contrato_xml, con.contratonum, con.dtassi, con.db, ");
    // An apostille is chosen by its date alone, not by the date it was sent, and only when its
    // contract has at least one budget allocation.
    dm.Abrir_Consulta(
        colunas
            + QStringLiteral("t.pk_contratosapostilamento, t.tipo_apostila AS tipoapostila, "
                             "t.termo AS nroseqapostila, t.dtlan AS dataapostila, t.tipo_alt AS tipoalteracao, "
                             "SUBSTRING(t.descricao FROM 1 FOR 500) AS descalteracao, t.valor AS valorapostila, "
                             "t.percentualreajuste, t.indicereajuste, t.dscindicereajuste "
                             "FROM contratosapostilamento t JOIN contratos con ON ")
            + Contratos::SQL_Termo_Do_Contrato() + Contratos::SQL_Junta_Unidade() + QStringLiteral(" WHERE ")
            + Contratos::SQL_Da_Entidade()
            + QStringLiteral(" AND t.dtlan BETWEEN :INI AND :FIM AND EXISTS (SELECT 1 FROM contratos_dotacao "
                             "cd WHERE cd.contrato = con.codigo AND cd.db = con.db) ORDER BY 1, 7"),
        dm.CdsAux6, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux6.RecordCount(), false);
    for (; !dm.CdsAux6.Eof(); dm.CdsAux6.Next()) {
        registro30(dm);
        ++dm.Contador;
    }
    dm.CdsAux6.Close();

    // The rescission is a contract cancelled in the period together with its cancellation term:
    // "00000/00", ANULADO in the description, dated no later than the cancellation and of no
    // positive value. Abrir_Aditamentos excludes terms by the same number and word, so the two
    // conditions must be changed together.
    dm.Abrir_Consulta(colunas
                          + QStringLiteral("t.pk_contratosaditamento, con.dtanula AS datarescisao, "
                                           "ABS(t.valor) AS valoradit FROM contratos con JOIN contratosaditamento t ON ")
                          + Contratos::SQL_Termo_Do_Contrato() + Contratos::SQL_Junta_Unidade()
                          + QStringLiteral(" WHERE ") + Contratos::SQL_Da_Entidade()
                          + QStringLiteral(" AND con.dtanula BETWEEN :INI AND :FIM AND con.tipoanu IS NOT NULL "
                                           "AND t.dtlan <= con.dtanula AND t.valor <= 0 AND t.termo = '00000/00' "
                                           "AND t.descricao CONTAINING 'ANULADO' ORDER BY 1, 7"),
                      dm.cdsAux7, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.cdsAux7.RecordCount(), false);
    for (; !dm.cdsAux7.Eof(); dm.cdsAux7.Next()) {
        registro40(dm);
        ++dm.Contador;
    }
    dm.cdsAux7.Close();
}

// Describes the records that are formatted from a table. Records 11 and 21 are put together by
// hand in their own methods, so a change to their layout does not show here.
std::vector<TTabelaRegistro> Tabelas()
{
    const QString c = QStringLiteral("CONTRATOS");
    return {Descrever(c, QStringLiteral("10"), campos10()), Descrever(c, QStringLiteral("13"), Contratos::Campos_Representante13()),
            Descrever(c, QStringLiteral("20"), campos20()), Descrever(c, QStringLiteral("30"), campos30()),
            Descrever(c, QStringLiteral("40"), campos40())};
}

} // namespace CONTRATOS_2023_

// Writes every contract with its items, allocations and representatives, then the amendments, the
// apostilles and the rescissions.
void TdmGera2023::GeraAM_CONTRATOS()
{
    using namespace CONTRATOS_2023_;
    if (!Abrir_Arquivo())
        return;
    // The registration checks run once, before the first record, and do not stop the file.
    Verificar_Codigo_Contrato();
    {
        // The responsible unit of a process homologated in an earlier year
        // is the entity's in that year's database.
        const TBasesAnteriores basesAnteriores(*this);
        // Counts the records written and decides at the end whether the file is an empty one.
        Contador = 0;
        // The same parameters serve every query below, including those of the amendments,
        // apostilles and rescissions, so that the whole file covers one period and one entity.
        const TValoresSQL valores = Contratos::Valores_Contratos(*this);
        // The four datasets stay open together during the loop: contracts in CdsAux, items in
        // CdsAux1, allocations in CdsAux2 and signatories in CdsAux3. A method called inside the
        // loop must not reuse one of them for a query of its own.
        Contratos::Abrir_Contratos(*this, valores);
        Contratos::Abrir_Itens(*this, valores);
        Contratos::Abrir_Dotacoes(*this, valores);
        Contratos::Abrir_Signatarios(*this, valores);
        const QSet<QString> pequenaCompra = Contratos::Pequenas_Compras(*this);
        // The three indexes hold the row numbers of each contract, so the loop finds its lines
        // without a query for each one. They must be built after the datasets are opened, and the
        // rows must not change order afterwards.
        const CamposCds::TLinhasPorChave itens = Contratos::Por_Contrato(CdsAux1, "CODIGO1");
        const CamposCds::TLinhasPorChave dotacoes = Contratos::Por_Contrato(CdsAux2, "CODIGO2");
        const CamposCds::TLinhasPorChave signatarios = Contratos::Por_Contrato(CdsAux3, "CODIGO3");
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        while (!CdsAux.Eof()) {
            // Comes first because its result gives the key, the nature and the flags on which the
            // records below depend.
            const Contratos::TContrato contrato = registro10(*this, pequenaCompra);
            ++Contador;
            // A contract marked as without items, or without nature, goes straight to its
            // representatives: it has no items or allocations written, nor a warning that the
            // items are missing.
            if (!contrato.semItens && !contrato.semNatureza) {
                const std::span<const int> doContrato = itens.linhas(Contratos::Chave_Linhas(contrato.codigo, contrato.db));
                for (const int linha : doContrato) {
                    // registro11 reads the current row of CdsAux1, so the move has to come before
                    // it.
                    CdsAux1.setRecNo(linha);
                    listaItensRemessa << campo(CdsAux1, "CADPRO");
                    registro11(*this, contrato);
                    ++Contador;
                }
                // Warns of a contract that should have items and has none.
                if (doContrato.empty())
                    Contratos::Sem_Itens(*this, contrato);
                // Returns how many records it wrote, which keeps the count right without going
                // through the allocations again.
                Contador += Contratos::Gravar_Dotacoes(*this, contrato, dotacoes);
            }
            Contratos::Gravar_Representantes(*this, contrato, signatarios, [&] {
                // A representative without a supplier row is no person to send.
                for (const char* codif : {"CODIF", "CODIFREPRESENTANTE"})
                    if (!campo(CdsAux3, codif).isEmpty())
                        Adicionar_Fornecedor_Remessa(campo(CdsAux3, codif));
                // Written from the signatory row at hand and counted as one record, after the
                // persons it cites have been added to the submission.
                Contratos::Gravar_Contratado_Representante(*this, contrato);
                ++Contador;
            });
            // The only step that moves the loop to the next contract, so a path added above must
            // not skip it.
            Proximo_Registro();
        }
        // After the last contract, so that the file has the whole of records 10 to 13 first. Both
        // calls add to Contador.
        aditamentos(*this, valores);
        apostilasERescisoes(*this, valores);
        // Tested only now, as a month without new contracts may still have amendments, apostilles
        // or rescissions.
        if (Contador <= 0)
            Gravar_Arquivo_Vazio();
    }
    // Reached on every path once the file has been opened, and after the block has released the
    // earlier years' databases.
    Fechar_Arquivo();
}
