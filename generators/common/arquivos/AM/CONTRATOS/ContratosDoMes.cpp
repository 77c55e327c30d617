// 5.09 CONTRATOS of the writers whose record 10 has 37 fields, as they write
// it alike: record 10 with its checks, record 13, and the terms that follow
// the contracts (amendments with their changed items, 20 and 21; apostilles,
// 30; rescissions, 40), each year's own reading in TRegras.
// Records: Gravar_Contrato (10), Gravar_Representante (13), registro20 (an
// amendment), registro21 (an item it changed), registro30 (an apostille),
// registro40 (a rescission).
#include "generators/common/arquivos/AM/CONTRATOS/ContratosDoMes.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"

#include <QDate>
#include <cmath>
#include <vector>

namespace ContratosDoMes_ {

using CamposCds::campo;
using CamposCds::data;

// The part before the first "/"; the whole text when it has none or begins
// with one.
QString antesDaBarra(const QString& texto)
{
    // Position 0 is treated like "not found", so a text that begins with the bar is kept whole
    // instead of becoming empty: "123/2024" gives "123", "123" stays "123" and "/2024" stays
    // "/2024".
    const qsizetype i = texto.indexOf(QLatin1Char('/'));
    return i <= 0 ? texto : texto.left(i);
}

// These texts are plain UTF-8 bytes with accents, so each user turns them into a QString with
// fromUtf8 before logging. Building the QString byte by byte as Latin-1 would garble the accented
// letters in the message.
const char* const kA = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.";
const char* const kB = "INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS - ABA TCE ";

const char* const kNaoInformado = "NÃO INFORMADO.";

// Logging does not interrupt the caller: the record functions below go on after it and still write
// their line, with the faulty field empty or as it was read. A new check can therefore be added
// without an early return.
void erro(TModuloGerador& dm, const QString& campo, const QString& descricao, const QString& resolver)
{
    dm.Gravar_Log({campo, descricao, resolver, false});
}

// What record 21 repeats of its amendment and finds its items by.
struct Aditamento {
    // Together with the base, codigo, termo and assinatura make the key that finds the amendment's
    // items; seq is what ties the records 21 to their record 20 in the file, and tipo decides
    // whether items are expected at all.
    QString seq, codigo, termo, tipo;
    // Kept as a date and not as the formatted text of the record, because the item key is built
    // from its day number.
    QDate assinatura;
};

// The amendment of CdsAux4's current row, numbered `seq` in the file; a
// readjustment (type 04) carries its index and criterion.
Aditamento registro20(TModuloGerador& dm, const QString& seq, const Contratos::TRegras& regras)
{
    const QString A = QString::fromUtf8(kA);
    const QString codigo = campo(dm.CdsAux4, "CODIGO4");
    const QString termo = campo(dm.CdsAux4, "NROSEQTERMOADITIVO");
    const QString unidade = campo(dm.CdsAux4, "CODUNIDADE5");
    // The type is padded to two digits because the comparisons here and in Gravar_Termos are made
    // on text: 4 becomes "04", 9 becomes "09". The query already turns a null type into 6, so such
    // an amendment goes out as "06".
    const QString tipo
        = TModuloGerador::Zeros_Esquerda(dm.CdsAux4.FieldByName(QStringLiteral("TIPOTERMOADITIVO")).AsInteger(), 2);
    // Logs its own error when the number cannot be read, so no second check is made here.
    const QString numeroContrato = Contratos::Numero_Do_Contrato(dm, dm.CdsAux4, "(20)", codigo);
    QString numeroTermo;
    // A blank term number is passed over without this error and leaves numeroTermo empty; a filled
    // one that the year's rule cannot read is logged with its original text. The rule fills
    // numeroTermo through its second argument.
    if (!termo.trimmed().isEmpty() && !regras.numeroTermo20(termo, numeroTermo))
        Contratos::Numero_Nao_Numerico(dm, QStringLiteral("(20)"), QStringLiteral("DO TERMO"), codigo, termo);
    if (unidade.isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    QString percentual, criterio, dscCriterio, indice, dscIndice;
    // For the other types these five values stay empty and none of the readjustment checks run.
    if (tipo == QLatin1String("04")) {
        const QString semDado = QStringLiteral("NÃO INFORMADO. CONTRATO: ") + codigo;
        TField& pct = dm.CdsAux4.FieldByName(QStringLiteral("PERCENTUALREAJUSTE"));
        // Null and zero are told apart: a null leaves percentual empty, while a registered 0 is
        // formatted as a value. The figure is rounded to two places before it is formatted, so
        // 5.126 goes out as 5.13 in the format of Formata_Valor.
        if (!pct.IsNull())
            percentual = Formata_Valor(Arredonda(pct.AsFloat(), 2), 2);
        indice = campo(dm.CdsAux4, "INDICEREAJUSTE");
        dscIndice = campo(dm.CdsAux4, "DSCINDICEREAJUSTE");
        // A missing percentage is an error and stays empty in every year: sent as
        // 0,00 it would tell the court of a readjustment by nothing, and the
        // apostille's and the other years' checks log it alike.
        Contratos::Conferir_Reajuste_Termo(dm, "ADITAMENTO", codigo, percentual, indice, dscIndice);
        // The index description is dropped unless the index begins with 6. This comes after
        // Conferir_Reajuste_Termo, which must see both as they were registered, and before indice
        // itself may be emptied further down, since the test needs its value.
        if (!indice.startsWith(QLatin1Char('6')))
            dscIndice.clear();
        // Only the leading character is kept, so a stored criterion that carries text after its
        // code still compares equal to "1" below.
        criterio = campo(dm.CdsAux4, "CRITERIOREAJUSTE").left(1);
        dscCriterio = campo(dm.CdsAux4, "DSCCRITERIOREAJUSTE");
        if (criterio.isEmpty())
            erro(dm, QStringLiteral("CRITÉRIO DE REAJUSTE NO ADITAMENTO (F7)"), semDado, A);
        // Criterion 1 sends no description, even if one is registered; any other needs one. An
        // empty criterion falls in the second case too, so an amendment with neither criterion nor
        // description logs both errors.
        if (criterio.startsWith(QLatin1Char('1')))
            dscCriterio.clear();
        else if (dscCriterio.isEmpty())
            erro(dm, QStringLiteral("DESCRIÇÃO DO CRITÉRIO DE REAJUSTE NO ADITAMENTO"), semDado, A);
        // The index goes out under criterion 1 alone. It is emptied last, after the check of the
        // index and the test on its first character have used it.
        if (criterio != QLatin1String("1"))
            indice.clear();
    }
    // Besides returning the vehicle, this call logs the publication errors of the row, so it is
    // needed even in a year whose layout does not send the vehicle.
    const QString veiculo = Contratos::Conferir_Publicacao_Termo(dm, dm.CdsAux4, codigo, termo);
    const QDate assinatura = dm.CdsAux4.FieldByName(QStringLiteral("DATAASSINATURATERMOADITIVO")).AsDate();
    // Not typed by a user: the query of Gravar_Termos derives it from the sign of the amendment's
    // value, "1" above zero, "2" below zero and "3" for zero or null.
    const QString alteracao = campo(dm.CdsAux4, "TIPOALTERACAOVALOR");
    // The description of the change goes with types 06 and 14 and the new end date with types 07
    // and 13. For the rest the field is left empty even when the register has a value.
    const bool comDescricao = tipo == QLatin1String("06") || tipo == QLatin1String("14");
    const bool comTermino = tipo == QLatin1String("07") || tipo == QLatin1String("13");
    // The value goes out without its sign, because tipoAlteracaoValor already tells an increase
    // from a decrease: -1500 is sent as kind "2" with 1500. Kind "3" sends an empty value and not
    // a zero. The named initializers must follow the order in which TTermo20 declares its fields,
    // or the code does not compile.
    const Contratos::TTermo20 v{
        .seq = seq,
        .codigoSicom = dm.CodigoSicom,
        .unidadeAnterior = Contratos::Unidade_Anterior(dm.CdsAux4, unidade),
        .unidade = unidade,
        .numeroContrato = numeroContrato,
        .exercicioContrato = campo(dm.CdsAux4, "EXERCICIOCONTRATO"),
        .numeroTermo = numeroTermo,
        .assinatura = data(dm.CdsAux4, "DATAASSINATURATERMOADITIVO"),
        .tipoAlteracaoValor = alteracao,
        .tipo = tipo,
        .descricao = comDescricao ? campo(dm.CdsAux4, "DESCRICAOALTERACAO") : QString(),
        .novaDataTermino = comTermino ? data(dm.CdsAux4, "NOVADATATERMINO") : QString(),
        .percentual = percentual,
        .criterio = criterio,
        .dscCriterio = dscCriterio,
        .indice = indice,
        .dscIndice = dscIndice,
        .valor = alteracao == QLatin1String("3")
            ? QString()
            : Formata_Valor(std::fabs(dm.CdsAux4.FieldByName(QStringLiteral("VALORADITIVO")).AsFloat()), 2),
        .publicacao = data(dm.CdsAux4, "DATAPUBLICACAO"),
        .veiculo = veiculo,
        .assinaturaContrato = {},
    };
    dm.Gravar_Linha(Formata_Registro(regras.registro20, v), true);
    // The caller uses this to find the items, so codigo and termo are the texts as read from the
    // row and not the cleaned numbers sent in the record; the item key on the other side is built
    // from the same raw columns.
    return {seq, codigo, termo, tipo, assinatura};
}

// What an amended item is found by: its contract, term, signing day and base.
QString chaveAditamento(const QString& contrato, const QString& termo, const QDate& dia, const QString& db)
{
    // The day enters the key as its Julian day number, which does not depend on any date format: 1
    // January 2024 is 2460311. Both sides of the match must go through this function with the
    // parts in this order, else the items are not found.
    return CamposCds::TLinhasPorChave::chave({contrato, termo, QString::number(dia.toJulianDay()), db});
}

// An item the amendment changed: CdsAux5's current row, as the year writes
// it.
void registro21(TModuloGerador& dm, const Aditamento& a, int natureza, const Contratos::TRegras& regras)
{
    // The item itself is not passed: the year's rule reads it from CdsAux5, which the caller must
    // have placed on the right row. Of the amendment it needs just the sequence number.
    regras.registro21(dm, a.seq, natureza);
}

// The apostille of CdsAux6's current row; a readjustment (type 01) carries
// its index and criterion.
void registro30(TModuloGerador& dm, const Contratos::TRegras& regras)
{
    const QString naoInformado = QString::fromUtf8(kNaoInformado);
    const QString codigo = campo(dm.CdsAux6, "CODIGO");
    const QString unidade = campo(dm.CdsAux6, "CODUNIDADE");
    const QString tipo = campo(dm.CdsAux6, "TIPOAPOSTILA");
    const QString termo = campo(dm.CdsAux6, "NROSEQAPOSTILA");
    const QString numeroContrato = Contratos::Numero_Do_Contrato(dm, dm.CdsAux6, "(30)", codigo);
    QString numeroTermo;
    // Unlike record 20, the number is read here in the strict way, as a whole number, with no rule
    // of the year and without porDigitos.
    if (!Contratos::Numero_Termo(termo, numeroTermo))
        Contratos::Numero_Nao_Numerico(dm, QStringLiteral("(30)"), QStringLiteral("DA APOSTILA"), codigo, termo);
    if (unidade.isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    QString percentual, criterio, dscCriterio, indice, dscIndice;
    // Type 01 is to the apostille what type 04 is to the amendment. For other types the
    // readjustment fields stay empty and unchecked.
    if (tipo == QLatin1String("01")) {
        const QString semDado = QStringLiteral("NÃO INFORMADO. CONTRATO: ") + codigo;
        const QString abaTce
            = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS/ABA TCE.");
        TField& pct = dm.CdsAux6.FieldByName(QStringLiteral("PERCENTUALREAJUSTE"));
        // A null percentage stays empty so that Conferir_Reajuste_Termo can report it; a
        // registered zero is formatted like any other value.
        if (!pct.IsNull())
            percentual = Formata_Valor(pct.AsFloat(), 2);
        indice = campo(dm.CdsAux6, "INDICEREAJUSTE");
        dscIndice = campo(dm.CdsAux6, "DSCINDICEREAJUSTE");
        // The criterion comes from the contract and not from the apostille: the query selects
        // con.tipocriterioreajuste, while percentage and index are the apostille's own.
        criterio = campo(dm.CdsAux6, "TIPOCRITERIOREAJUSTE");
        // DSCINDICE is the alias the query gives to the contract's dsccriterioreajuste, so this
        // column holds the text of the criterion. The text of the index is DSCINDICEREAJUSTE, read
        // above.
        dscCriterio = campo(dm.CdsAux6, "DSCINDICE");
        Contratos::Conferir_Reajuste_Termo(dm, "APOSTILAMENTO", codigo, percentual, indice, dscIndice);
        if (criterio.isEmpty())
            erro(dm, QStringLiteral("CRITÉRIO DO REAJUSTE"), semDado, abaTce);
        // A description is asked for under criteria 2 and 3. An empty criterion has had its own
        // error just before and does not log this one as well.
        if (dscCriterio.isEmpty() && (criterio == QLatin1String("2") || criterio == QLatin1String("3")))
            erro(dm, QStringLiteral("DESCRIÇÃO DO CRITÉRIO DO REAJUSTE"), semDado, abaTce);
        // The index was checked above with its registered value; here it is emptied for any
        // criterion but 1, so that it is not sent.
        if (criterio != QLatin1String("1"))
            indice.clear();
    }
    const QString apostilas
        = QStringLiteral("Informar em: Módulo Contas - Cad. Auxiliares - Contratos - Apostilamentos");
    // None of these errors holds the record back: the line below is written with the missing field
    // empty, and one run lists all the gaps of the apostille.
    if (termo.isEmpty())
        erro(dm, QStringLiteral("Número do Termo da apostila: Contrato ") + codigo, naoInformado, apostilas);
    if (tipo.isEmpty())
        erro(dm, QStringLiteral("Tipo de apostila: Contrato ") + codigo, naoInformado, apostilas);
    const QString alteracao = campo(dm.CdsAux6, "TIPOALTERACAO");
    if (alteracao.isEmpty())
        erro(dm, QStringLiteral("Tipo de alteração da apostila: Contrato ") + codigo, naoInformado, apostilas);
    if (campo(dm.CdsAux6, "DESCALTERACAO").isEmpty())
        erro(dm, QStringLiteral("Descrição da alteração: Contrato ") + codigo, naoInformado, apostilas);
    // The kind of change is the one registered on the apostille (tipo_alt), not derived from the
    // value as in record 20. Kind "3" sends a plain "0" here, where record 20 sends an empty
    // field, and the value of the other kinds keeps its sign.
    const Contratos::TTermo30 v{
        .codigoSicom = dm.CodigoSicom,
        .unidadeAnterior = Contratos::Unidade_Anterior(dm.CdsAux6, unidade),
        .unidade = unidade,
        .numeroContrato = numeroContrato,
        .exercicioContrato = campo(dm.CdsAux6, "EXERCICIOCONTRATO"),
        .tipo = tipo,
        .numeroTermo = numeroTermo,
        .data = data(dm.CdsAux6, "DATAAPOSTILA"),
        .tipoAlteracao = alteracao,
        .descricao = campo(dm.CdsAux6, "DESCALTERACAO"),
        .percentual = percentual,
        .criterio = criterio,
        .dscCriterio = dscCriterio,
        .indice = indice,
        .dscIndice = dscIndice,
        .valor = alteracao == QLatin1String("3")
            ? QStringLiteral("0")
            : Formata_Valor(dm.CdsAux6.FieldByName(QStringLiteral("VALORAPOSTILA")).AsFloat(), 2),
        .assinaturaContrato = {},
    };
    dm.Gravar_Linha(Formata_Registro(regras.registro30, v), true);
}

// The rescission of cdsAux7's current row.
void registro40(TModuloGerador& dm, const Contratos::TRegras& regras)
{
    const QString codigo = campo(dm.cdsAux7, "CODIGO");
    const QString unidade = campo(dm.cdsAux7, "CODUNIDADE");
    const QString numeroContrato = Contratos::Numero_Do_Contrato(dm, dm.cdsAux7, "(40)", codigo);
    if (unidade.isEmpty())
        Contratos::Sem_Unidade(dm, codigo);
    // The day is the contract's own annulment date (dtanula) and the value that of the annulling
    // term. The query has already taken the absolute value, so a term of -800 arrives here as 800.
    const Contratos::TTermo40 v{
        .codigoSicom = dm.CodigoSicom,
        .unidadeAnterior = Contratos::Unidade_Anterior(dm.cdsAux7, unidade),
        .unidade = unidade,
        .numeroContrato = numeroContrato,
        .exercicioContrato = campo(dm.cdsAux7, "EXERCICIOCONTRATO"),
        .data = data(dm.cdsAux7, "DATARESCISAO"),
        .valor = Formata_Valor(dm.cdsAux7.FieldByName(QStringLiteral("VALORADIT")).AsFloat(), 2),
        .assinaturaContrato = {},
    };
    dm.Gravar_Linha(Formata_Registro(regras.registro40, v), true);
}
} // namespace ContratosDoMes_

// Writes record 10 for the contract on CdsAux's current row and returns what the records after it
// need. It does not move CdsAux, so the caller walks the rows. Values are gathered first, checked
// next and trimmed to what may be sent last; the errors are logged and the line is written in any
// case.
Contratos::TContrato Contratos::Gravar_Contrato(TModuloGerador& dm, const QSet<QString>& pequenaCompra,
                                                const TRegras& regras)
{
    using namespace ContratosDoMes_;
    const QString A = QString::fromUtf8(kA);
    const QString B = QString::fromUtf8(kB);
    const QString naoInformado = QString::fromUtf8(kNaoInformado);
    // Put before the titles of the errors of this record, so the log reads as the year's layout
    // names it. It is a reference into regras, which outlives the call.
    const QString& p = regras.prefixo10;

    const QString codigo = campo(dm.CdsAux, "CODIGO");
    const QString db = campo(dm.CdsAux, "DB");
    const QString chave = Chave_Contrato(campo(dm.CdsAux, "ANO"), codigo);
    const QString tipoco = campo(dm.CdsAux, "TIPOCO");
    // Compares the whole code, while semItens further down looks at its second character alone.
    // For "04" and "05" both agree that there is no supply.
    const bool comFornecimento = tipoco != QLatin1String("04") && tipoco != QLatin1String("05");

    // The managing unit is taken from the first source that has one: the unit's own court code,
    // then its organ and unit joined by a "0" (organ "02" and unit "05" give "02005"), then the
    // contract's CODLO_GESTOR. The middle one is tried as soon as either part is filled. When all
    // fail, the error comes with the other checks below.
    QString codunidade = campo(dm.CdsAux, "TU_CODTCE").trimmed();
    if (codunidade.isEmpty() && !(campo(dm.CdsAux, "TU_ORGAO") + campo(dm.CdsAux, "TU_UNIDADE")).isEmpty())
        codunidade = campo(dm.CdsAux, "TU_ORGAO") + QLatin1Char('0') + campo(dm.CdsAux, "TU_UNIDADE");
    if (codunidade.isEmpty())
        codunidade = campo(dm.CdsAux, "CODLO_GESTOR");
    QString contratoAnt = campo(dm.CdsAux, "CONTRATO_XML");
    if (contratoAnt.trimmed().isEmpty())
        contratoAnt = campo(dm.CdsAux, "CONTRATONUM");
    // The year after the bar must go before the digits are taken: "123/2024" would otherwise
    // become 1232024 instead of 123. With neither CONTRATO_XML nor CONTRATONUM filled, the
    // contract's code is used in the same way.
    QString nroContrato = antesDaBarra(contratoAnt);
    if (nroContrato.isEmpty())
        nroContrato = antesDaBarra(codigo);
    const QString numeroContrato = Somente_Numeros(nroContrato);
    const QString anoContrato = Somente_Numeros(campo(dm.CdsAux, "ANO"));

    // Where the origin comes from is the year's choice. An empty answer becomes "99" before the
    // tests below, which matters because an empty text counts as contained in any other.
    QString origem = regras.origem10(dm.CdsAux);
    if (origem.isEmpty())
        origem = QStringLiteral("99");
    // Upper case makes the searches for the modality names independent of how the register writes
    // them.
    const QString descmod = campo(dm.CdsAux, "DESCMODLEI").toUpper();
    const bool chamada
        = (campo(dm.CdsAux, "CHAMADAPUB").isEmpty() ? QStringLiteral("N") : campo(dm.CdsAux, "CHAMADAPUB"))
        == QLatin1String("S");
    const bool registro = campo(dm.CdsAux, "REGISTROPRECO") == QLatin1String("S");
    const QString artigo = campo(dm.CdsAux, "ARTIGO_INCISO");
    // The number of the law is looked for with and without its thousands point, as the article is
    // free text.
    const bool lei14133 = artigo.contains(QLatin1String("14.133")) || artigo.contains(QLatin1String("14133"));
    const bool inex = descmod.contains(QLatin1String("INEXIGIBILIDADE"));
    const bool disp = descmod.contains(QLatin1String("DISPENSA"));
    // Derived from the modality, the public call and the price registration. "DISPENSA" gives "1";
    // with price registration under law 14.133 it gives "5"; with a public call it gives "4",
    // whatever the registration. A price registration with no public call and another law matches
    // no branch and stays "0", as does any modality that is neither of the two. The result is sent
    // for origin "3" alone.
    QString tipoProcesso = QStringLiteral("0");
    if (inex && !chamada && !registro)
        tipoProcesso = QStringLiteral("2");
    else if (disp && !chamada && !registro)
        tipoProcesso = QStringLiteral("1");
    else if (inex && !chamada && registro && lei14133)
        tipoProcesso = QStringLiteral("6");
    else if (disp && !chamada && registro && lei14133)
        tipoProcesso = QStringLiteral("5");
    else if (inex && chamada)
        tipoProcesso = QStringLiteral("3");
    else if (disp && chamada)
        tipoProcesso = QStringLiteral("4");

    // The day the contract should not precede. The order of the branches counts: an adhesion to a
    // price registration uses the opening of the process before the modality is looked at, and a
    // works execution is given no date even if its modality is a waiver. An invalid date, also the
    // result for a modality not named here, switches off the comparison with the signature below.
    QDate dtProcesso;
    if (campo(dm.CdsAux, "CARONA") == QLatin1String("S") && registro)
        dtProcesso = dm.CdsAux.FieldByName(QStringLiteral("PROCESSO_DATA")).AsDate();
    else if (campo(dm.CdsAux, "EXECUCAO_OBRA") == QLatin1String("1"))
        dtProcesso = QDate();
    else if (disp || inex)
        dtProcesso = dm.CdsAux.FieldByName(QStringLiteral("DTPUB")).AsDate();
    else if (descmod.contains(QLatin1String("CONVITE")) || descmod.contains(QLatin1String("TOMADA"))
             || descmod.contains(QLatin1String("LEIL")) || descmod.startsWith(QStringLiteral("PREGÃO")))
        dtProcesso = dm.CdsAux.FieldByName(QStringLiteral("DTHOM")).AsDate();
    const QDate dtassi = dm.CdsAux.FieldByName(QStringLiteral("DTASSI")).AsDate();

    // The number by which the court knows the process comes first; the process's own number stands
    // in when that is empty.
    QString nroProcesso = campo(dm.CdsAux, "CL_CODTCE");
    if (nroProcesso.isEmpty())
        nroProcesso = campo(dm.CdsAux, "CL_NUMERO");
    QString anoProcesso = campo(dm.CdsAux, "CL_ANO");

    // The origin and the process.
    if (!QStringLiteral("1, 99").contains(origem) && origem.trimmed() != QLatin1String("9")) {
        // Reached by the origins that name a process. The test above asks whether the origin is a
        // piece of the text "1, 99", so "1", "9" and "99" skip this block, while "2" to "8" enter
        // it.
        const QString desc = QStringLiteral("NÃO INFORMADO. CONTRATO: ") + codigo;
        const QString advice = QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS.");
        if (nroProcesso.isEmpty())
            erro(dm, p + QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO"), desc, advice);
        if (anoProcesso.isEmpty())
            erro(dm, p + QStringLiteral("EXERCÍCIO DO PROCESSO LICITATÓRIO"), desc, advice);
        // The set holds its processes as "numlic;db", so the key must be put together in just that
        // form. Changing the origin to "1" here has effects further down: no responsible unit is
        // looked up, no process type is sent, and the dates are not compared.
        if (pequenaCompra.contains(campo(dm.CdsAux, "NUMLIC") + QLatin1Char(';') + db)) {
            nroProcesso.clear();
            anoProcesso.clear();
            origem = QStringLiteral("1");
        } else if (dtassi.isValid() && dtProcesso.isValid() && dtProcesso > dtassi) {
            // Both dates must be valid and the process strictly later: a contract signed on the
            // very day of the ratification is accepted, one signed the day before is reported.
            const QString cadastro = QStringLiteral(
                "VERIFICAR EM: MÓDULO COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> CADASTRO DE LICITAÇÃO");
            QString titulo, parte, conserto;
            if (origem == QLatin1String("2")) {
                titulo = p + QStringLiteral("DT. ASSI. DO CONTRATO MENOR QUE A DT. DE HOMOLOG. DA LICIT.");
                parte = QStringLiteral(", DATA DE HOMOLOGAÇÃO DA LICITAÇÃO: ");
                conserto = cadastro;
            } else if (origem == QLatin1String("3")) {
                titulo = p + QStringLiteral("DT. ASSI. DO CONTRATO MENOR QUE A DT. DE PUB. DA DISP./INEX.");
                parte = QStringLiteral(", DATA DE PUBLICAÇÃO DO TERMO DE RATIFICAÇÃO DA DISPENSA/INEXIGIBILIDADE: ");
                conserto
                    = QStringLiteral("VERIFICAR EM: MÓDULO COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> PUBLICAÇÕES");
            } else if (origem == QLatin1String("4")) {
                titulo = p + QStringLiteral("DT. ASSI. DO CONTRATO MENOR QUE A DT. ABERTURA DO PROCESSO.");
                parte = QStringLiteral(", DATA DE ABERTURA DO PROCESSO: ");
                conserto = cadastro;
            }
            // An empty title marks an origin other than 2, 3 and 4, for which no message exists;
            // nothing is logged then.
            if (!titulo.isEmpty())
                erro(dm, titulo,
                     QStringLiteral("CONTRATO: ") + codigo + QStringLiteral(", DATA DE ASSINATURA DO CONTRATO: ")
                         + dtassi.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(", PROCESSO: ")
                         + campo(dm.CdsAux, "PROCLIC") + parte + dtProcesso.toString(QStringLiteral("dd/MM/yyyy")),
                     conserto);
        }
    }
    // The responsible unit.
    QString unidResp;
    // Uses the origin as it stands after the block above, so a small purchase turned into "1"
    // sends no responsible unit.
    if (origem != QLatin1String("1") && origem != QLatin1String("8") && origem != QLatin1String("9")) {
        unidResp = campo(dm.CdsAux, "UNIDADE_TCE");
        const QDate dthom = dm.CdsAux.FieldByName(QStringLiteral("DTHOM")).AsDate();
        // Without a unit on the process, the entity's setting is taken as it was in the year of
        // the ratification. With a ratification in 2022 and a current year of 2024, the setting
        // UNID_RESPLIC is asked from the base 2 years back; for the current year the value already
        // held in dm serves. With no ratification date the unit stays empty.
        if (unidResp.isEmpty() && dthom.isValid())
            unidResp = dthom.year() < dm.AnoAtu.toInt()
                ? dm.Valor_Base_Anterior(QStringLiteral("UNID_RESPLIC"), dm.AnoAtu.toInt() - dthom.year())
                : dm.CodUnid_Resplic;
    }
    // Sent for origins 5, 6, 8 and 9, from the court's register first and the contract's managing
    // organ second. Only the digits go out, so punctuation in either source does no harm.
    QString cnpjGestor;
    if (origem == QLatin1String("5") || origem == QLatin1String("6") || origem == QLatin1String("8")
        || origem == QLatin1String("9")) {
        cnpjGestor = campo(dm.CdsAux, "ORGAORESPLIC_TCE").trimmed();
        if (cnpjGestor.isEmpty())
            cnpjGestor = campo(dm.CdsAux, "ORGAO_GESTOR");
        cnpjGestor = Somente_Numeros(cnpjGestor);
    }

    // The nature of the object and what goes with a supply.
    const QString naturezaObjeto = tipoco.mid(1, 1);
    bool numerica = false;
    // Zero stands both for an absent nature and for one that is no digit. naturezaObjeto keeps the
    // text, so the two can still be told apart when the error is decided and when semNatureza is
    // returned.
    int natureza = naturezaObjeto.toInt(&numerica);
    if (!numerica)
        natureza = 0;
    // natureza is a single digit from 0 to 9 here, so searching it in the text matches 4 and 5 and
    // nothing else.
    const bool semItens = QStringLiteral("4, 5").contains(QString::number(natureza));
    // An empty full object is none in every year: the object is required, and
    // the short one is at hand.
    QString objeto = campo(dm.CdsAux, "OBJETO_COMPLETO");
    if (objeto.isEmpty())
        objeto = campo(dm.CdsAux, "OBJETO");
    if (objeto.isEmpty())
        objeto = campo(dm.CdsAux, "OBJETI");
    // Cut after the fallbacks, so the limit of 500 characters holds for whichever of the three
    // columns supplied the text.
    objeto = objeto.left(500);
    QString fornecimento, pagamento, multaRescisoria, multaInadimplemento, garantia;
    if (comFornecimento) {
        // The position in the list is the stored code less one: REGEXE 3 gives "Empreitada
        // Integral". A code outside 1 to 5, or a text that is no number (read as 0), gives a
        // single space, so the list is not read past its ends. New entries need the limit of 5
        // changed too.
        static const char* const formas[] = {"Empreitada por Preço Global", "Empreitada por Preço Unitário",
                                             "Empreitada Integral", "Tarefa", "Execução Direta"};
        const int regexe = campo(dm.CdsAux, "REGEXE").toInt();
        fornecimento = regexe >= 1 && regexe <= 5 ? QString::fromUtf8(formas[regexe - 1]) : QStringLiteral(" ");
        pagamento = campo(dm.CdsAux, "FORPAG").left(255);
        multaRescisoria = campo(dm.CdsAux, "MULTA_RESCISORIA");
        // The two penalties are never left empty for a contract with supply: a standard text fills
        // in for a missing one, which is why no error is logged for them.
        if (multaRescisoria.isEmpty())
            multaRescisoria = QStringLiteral("Multa Rescisória");
        multaInadimplemento = campo(dm.CdsAux, "MULTA_INADIMPLENCIA");
        if (multaInadimplemento.isEmpty())
            multaInadimplemento = QStringLiteral("Multa Inadimplência");
        const int garant = campo(dm.CdsAux, "GARANT").toInt();
        const QString g = campo(dm.CdsAux, "GARANT");
        // Accepts the two-digit form from "01" to "05" and sends it without the zero: "03" gives
        // "3". Anything else, such as "3" or "06", leaves garantia empty and leads to the
        // guarantee error below.
        if (g.size() == 2 && g.startsWith(QLatin1Char('0')) && garant >= 1 && garant <= 5)
            garantia = QString::number(garant);
    } else {
        fornecimento = multaRescisoria = multaInadimplemento = QStringLiteral(" ");
    }
    const QString tipoPrazo = campo(dm.CdsAux, "TIPOPRAZO_TCE");
    // Days are "1" and months "2". Any other unit stays empty, which the check below reports as
    // not informed.
    QString unidPrazo = tipoPrazo == QLatin1String("D") ? QStringLiteral("1")
        : tipoPrazo == QLatin1String("M")               ? QStringLiteral("2")
                                                        : QString();
    QString prazo = campo(dm.CdsAux, "PRAZO_TCE");
    // Comes after both branches above so that it also replaces the single spaces set for kinds 04
    // and 05: for natures 4 and 5 these fields go out empty. The matching checks are skipped for
    // the same contracts.
    if (semItens) {
        fornecimento.clear();
        pagamento.clear();
        unidPrazo.clear();
        prazo.clear();
        multaRescisoria.clear();
        multaInadimplemento.clear();
        garantia.clear();
    }

    // The readjustment.
    const bool reajuste = campo(dm.CdsAux, "REAJUSTE").toUpper() == QLatin1String("S");
    // Without a readjustment these stay empty, and the trimming after the checks then has nothing
    // to change.
    QString dataReajuste, periodicidade, criterio, dscCriterio, indice, dscIndice;
    if (reajuste) {
        dataReajuste = data(dm.CdsAux, "DATAREAJUSTE");
        periodicidade = campo(dm.CdsAux, "PERIODICIDADEREAJUSTE");
        criterio = campo(dm.CdsAux, "TIPOCRITERIOREAJUSTE");
        dscCriterio = campo(dm.CdsAux, "DSCCRITERIOREAJUSTE");
        // Only the code at the start of the text is kept, so that it can be compared with "6" and
        // sent as one character.
        indice = campo(dm.CdsAux, "INDICEREAJUSTE").left(1);
        dscIndice = campo(dm.CdsAux, "DSCINDICEREAJUSTE");
    }

    // The checks, in the court's order.
    if (!semItens) {
        // A missing guarantee, term unit or term is an error just where the field is sent, that
        // is, outside natures 4 and 5.
        if (garantia.isEmpty())
            erro(dm, p + QStringLiteral("GARANTIA DO CONTRATO: ") + numeroContrato + QLatin1Char('/') + anoContrato,
                 naoInformado, A);
        const QString prazoConserto
            = QStringLiteral("INFORMAR EM: MÓDULO CONTAS > CADASTROS AUXILIARES > CONTRATOS > ABA TCE");
        if (unidPrazo.isEmpty())
            erro(dm, p + QStringLiteral("UNIDADE DE MEDIDA DO PRAZO PARA ENTREGA DO OBJETO OU EXECUÇÃO DO CONTRATO"),
                 QStringLiteral("NÃO INFORMADO. Contrato: ") + codigo, prazoConserto);
        if (prazo.isEmpty())
            erro(dm, p + QStringLiteral("PRAZO DE EXECUÇÃO"), QStringLiteral("NÃO INFORMADO. Contrato: ") + codigo,
                 prazoConserto);
    }
    // These checks look at the values as registered and must stay before the trimming that
    // follows; after it, an index dropped on purpose would be reported as missing.
    if (reajuste) {
        if (dataReajuste.isEmpty())
            erro(dm, p + QStringLiteral("DATA REAJUSTE DO CONTRATO"), naoInformado, B);
        if (periodicidade.isEmpty())
            erro(dm, p + QStringLiteral("PERIODICIDADE DO REAJUSTE DO CONTRATO"), naoInformado, B);
        if (criterio.isEmpty())
            erro(dm, p + QStringLiteral("TIPO DE CRITÉRIO REAJUSTE DO CONTRATO"), naoInformado, B);
        if (dscCriterio.isEmpty() && (criterio == QLatin1String("2") || criterio == QLatin1String("3")))
            erro(dm, p + QStringLiteral("DESCRIÇÃO DO INDICE REAJUSTE DO CONTRATO"), naoInformado, B);
        if (indice.isEmpty())
            erro(dm, p + QStringLiteral("INDICE UNICO DE REAJUSTE DO CONTRATO"), naoInformado, B);
        if (dscIndice.isEmpty() && indice == QLatin1String("6"))
            erro(dm, p + QStringLiteral("DESCRIÇÃO DO INDICE UNICO DE REAJUSTE DO CONTRATO"), naoInformado, B);
    }
    // Trims the readjustment to what its criterion allows, in an order that matters. With
    // criterion "2" and index "6" the index is emptied first, and the last test then drops its
    // description too, leaving the criterion's description alone. With criterion "1" and index "6"
    // the index and its description stay and the criterion's description goes.
    if (criterio != QLatin1String("1"))
        indice.clear();
    if (criterio == QLatin1String("1"))
        dscCriterio.clear();
    if (indice != QLatin1String("6"))
        dscIndice.clear();
    // Also reached when a number is registered but has no digit before its bar, since
    // numeroContrato holds digits alone.
    if (numeroContrato.isEmpty())
        erro(dm, p + QStringLiteral("NÚMERO DO CONTRATO"), naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS. "));
    if (!dtassi.isValid())
        erro(dm, p + QStringLiteral("DATA DA ASSINATURA DO CONTRATO: ") + codigo, naoInformado, A);
    // A nature that is filled but reads as zero, such as a letter, is the error. An empty one
    // passes without it, goes out as a space and is told to the caller by semNatureza.
    if (!naturezaObjeto.isEmpty() && natureza == 0)
        erro(dm, p + QStringLiteral("NATUREZA DO CONTRATO: ") + codigo, naoInformado, A);
    if (objeto.isEmpty())
        erro(dm, p + QStringLiteral("NATUREZA DO OBJETO RESUMIDO/OBJETIVO DO CONTRATO: ") + codigo, naoInformado, A);
    // Kept without punctuation, because it is returned to the caller and record 13 compares the
    // representative's document with it digit by digit.
    const QString cpfSignatario = Somente_Numeros(campo(dm.CdsAux, "CPFSIGNATARIO"));
    if (cpfSignatario.isEmpty())
        erro(dm, p + QStringLiteral("CPF DO RESPONSAVEL DO CONTRATO: ") + codigo, naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES  - CONTRATOS - ABA \"RESPONSÁVEIS\"."));
    if (data(dm.CdsAux, "DTPUBL").isEmpty())
        erro(dm, p + QStringLiteral("DATA DE PUBLICAÇÃO DO CONTRATO: ") + codigo, naoInformado, A);
    if (campo(dm.CdsAux, "VEICPUB").isEmpty())
        erro(dm, p + QStringLiteral("VEICULO DE PUBLICAÇÃO DO CONTRATO: ") + codigo, naoInformado, A);
    if (campo(dm.CdsAux, "TIPO_INSTRU").isEmpty())
        erro(dm, p + QStringLiteral("TIPO DE INSTRUMENTO DO CONTRATO: ") + codigo, naoInformado, A);
    if (codunidade.isEmpty())
        erro(dm, p + QStringLiteral("CÓDIGO DA UNIDADE GESTORA DO CONTRATO: ") + codigo, naoInformado,
             QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES - CONTRATOS - COMPLEMENTOS. "));

    // The end of the term also decides the indicator sent beside it: no end date gives "1", an end
    // date gives "2".
    const QString vigenf = data(dm.CdsAux, "VIGENF");
    // pequenaCompra is looked up again here for every origin, as the block above is skipped for
    // "1", "9" and "99"; Do_Processo needs the flag to leave the process out. A contract marked as
    // rectified goes out with registration type "2", any other with "1".
    const TContrato10 v{
        .tipoCadastro = campo(dm.CdsAux, "HOUVE_RETIF") == QLatin1String("S") ? QStringLiteral("2") : QStringLiteral("1"),
        .chave = chave,
        .codigoSicom = dm.CodigoSicom,
        .codunidade = codunidade,
        .numeroContrato = numeroContrato,
        .anoContrato = anoContrato,
        .dtassi = data(dm.CdsAux, "DTASSI"),
        .origem = origem,
        .pequenaCompra = pequenaCompra.contains(campo(dm.CdsAux, "NUMLIC") + QLatin1Char(';') + db),
        .cnpjGestor = cnpjGestor,
        .unidResp = unidResp,
        .nroProcesso = Somente_Numeros(nroProcesso),
        .anoProcesso = Somente_Numeros(anoProcesso),
        .tipoProcesso = origem == QLatin1String("3") ? tipoProcesso : QString(),
        .natureza = naturezaObjeto.isEmpty() ? QStringLiteral(" ") : QString::number(natureza),
        .objeto = objeto,
        .vigeni = data(dm.CdsAux, "VIGENI"),
        .indicadorVigencia = vigenf.isEmpty() ? QStringLiteral("1") : QStringLiteral("2"),
        .vigenf = vigenf,
        .valor = Formata_Valor(dm.CdsAux.FieldByName(QStringLiteral("VALCON")).AsFloat(), 2),
        .fornecimento = fornecimento,
        .pagamento = pagamento.left(100),
        .reajuste = reajuste ? QStringLiteral("1") : QStringLiteral("2"),
        .dataReajuste = dataReajuste,
        .periodicidade = periodicidade,
        .criterio = criterio,
        .dscCriterio = dscCriterio,
        .indice = indice,
        .dscIndice = dscIndice,
        .unidPrazo = unidPrazo,
        .prazo = prazo,
        .multaRescisoria = multaRescisoria.left(100),
        .multaInadimplemento = multaInadimplemento.left(100),
        .garantia = garantia,
        .cpfSignatario = cpfSignatario,
        .dtpubl = data(dm.CdsAux, "DTPUBL"),
        .veiculo = campo(dm.CdsAux, "VEICPUB").left(50),
    };
    dm.Gravar_Linha(Formata_Registro(regras.registro10, v), true);
    // Filled by position, so the order must be that of the fields of TContrato. The first four are
    // all texts and the last two both flags: swapping two of them there would still compile and
    // give the later records wrong values.
    return {codigo, db, chave, cpfSignatario, natureza, semItens, naturezaObjeto.isEmpty()};
}

// Expects CdsAux3 on the signatory to be written. The representative's document is read and
// checked against the contract's signatory first, then handed with the year's field table to the
// shared writer, which does not take it from the row itself.
void Contratos::Gravar_Representante(TModuloGerador& dm, const TContrato& c, const TRegras& regras)
{
    Gravar_Representante(dm, c, regras.registro13, Documento_Representante(dm, c));
}

// Gives Numero_Termo the two-argument form the rule numeroTermo20 is called with. A default
// argument is not part of a function's type, so Numero_Termo cannot be put there directly, and its
// default would be the strict reading anyway.
bool Contratos::Numero_Termo_Por_Digitos(const QString& termo, QString& numero)
{
    return Numero_Termo(termo, numero, true);
}

// The common form of record 21. The works fields are checked and formatted first and then placed
// in the line; both calls read CdsAux5's current row, so the caller sets the row beforehand.
// natureza decides which works fields are called for.
void Contratos::Gravar_Item_Aditado(TModuloGerador& dm, const QString& seq, int natureza)
{
    using ContratosDoMes_::campo;
    dm.Gravar_Linha(Linha_Item_Aditado(dm, seq,
                                       Campos_Item_Obra(dm, dm.CdsAux5, QStringLiteral("(21)"), natureza,
                                                        campo(dm.CdsAux5, "CONTRATO"))),
                    true);
}

// Writes the terms of the month in the order of the file: each record 20 followed at once by its
// records 21, then all records 30, then all records 40. It opens and closes its own sources on
// CdsAux4 to CdsAux6 and cdsAux7, so whatever those held before the call is lost. itemAditado may
// be empty; when given, it is told the product of each changed item.
void Contratos::Gravar_Termos(TModuloGerador& dm, const TRegras& regras,
                              const std::function<void(const QString& cadpro)>& itemAditado)
{
    using ContratosDoMes_::campo;
    const TValores valores = Valores_Contratos(dm);
    const QString doContrato = SQL_Termo_Do_Contrato();
    const QString daUnidade = SQL_Junta_Unidade();
    const QString daEntidade = SQL_Da_Entidade();
    // An annulment is kept in the same table as the amendments, under the term number "00000/00".
    // This condition takes it out of records 20; the query of records 40 asks for the same two
    // marks to pick it up.
    const QString anulacao = QStringLiteral("t.termo = '00000/00' AND t.descricao CONTAINING 'ANULADO'");
    // A term belongs to the month of its registration, or of its date when it has no registration
    // day, and also to the month of dtenvio_tce. A term dated 10 January with dtenvio_tce on 5
    // March is thus taken in the March file as well. The outer brackets are needed, since the text
    // is joined to other conditions by AND.
    const QString doMes = QStringLiteral("AND (COALESCE(t.datainsc, t.dtlan) BETWEEN :INI AND :FIM "
                                         "OR t.dtenvio_tce BETWEEN :INI AND :FIM)");

    // Records 20.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT t.pk_contratosaditamento, t.contrato AS codigo4, ") + SQL_Unidade("codunidade5")
            + QStringLiteral(
                ", con.ano AS exerciciocontrato, con.contrato_xml, con.contratonum, con.unidade_tce_ant, "
                "COALESCE(t.tipo_tce, 6) AS tipotermoaditivo, SUBSTRING(t.descricao FROM 1 FOR 250) AS "
                "descricaoalteracao, "
                "t.termo AS nroseqtermoaditivo, t.dtlan AS dataassinaturatermoaditivo, "
                "t.dataencerramento AS novadatatermino, t.valor AS valoraditivo, "
                "(SELECT FIRST 1 p.data FROM contratosaditamento_public p WHERE p.fk_contratosaditamento = "
                "t.pk_contratosaditamento AND p.envia_tce = 'S' ORDER BY p.data) AS datapublicacao, "
                "(SELECT FIRST 1 p.veiculo FROM contratosaditamento_public p WHERE p.fk_contratosaditamento = "
                "t.pk_contratosaditamento AND p.envia_tce = 'S' ORDER BY p.data) AS veiculodivulgacao, "
                "CASE WHEN t.valor > 0 THEN '1' WHEN t.valor < 0 THEN '2' ELSE '3' END AS tipoalteracaovalor, "
                "COALESCE(con.tipoco, '0') AS naturezaobjeto, t.percentualreajuste"
                ", t.indicereajuste, t.dscindicereajuste, t.criterioreajuste, t.dsccriterioreajuste, con.db "
                "FROM contratosaditamento t JOIN contratos con ON ")
            + doContrato + daUnidade + QStringLiteral(" WHERE ")
            + daEntidade
            // A contract without a nature is not of kind 04 or 05: it sends its amendments.
            + SQL_Com_Fornecimento() + doMes + QStringLiteral(" AND NOT (") + anulacao
            + QStringLiteral(") ORDER BY 2, 4, 10"),
        dm.CdsAux4, valores);
    // Records 21: only a contract with a procurement process has changed
    // items, as only such a contract has items. The lot is that of the
    // item's final proposal in the process, else the contract item's.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT g.*, COALESCE(") + SQL_Lote_Da_Proposta("g")
            + QStringLiteral(
                ", g.lote_item) AS lotelic FROM ("
                "SELECT t.contrato, t.termo, t.dtlan, a.cadpro, COALESCE(NULLIF(TRIM(d.cadprotce), ''), a.cadpro) AS "
                "coditem, "
                "cl.discr7, ci.lotelic AS lote_item, SUBSTRING(ci.tabela_obra FROM 1 FOR 1) AS tabela_obra, "
                "ci.codigo_sinapi, ci.codigo_sicro, ci.descr_tabela_obra, ci.itemplanilha_tce, "
                "CASE WHEN a.qtd_aditada > a.qtd_anterior THEN '1' ELSE '2' END AS tipoalteracao, "
                "a.vl_unitario AS valorunit, SUM(a.qtd_aditada - a.qtd_anterior) AS qtdacrescdescresc, t.db, "
                "cl.numlic "
                "FROM contratos_itensadit a "
                "JOIN contratosaditamento t ON t.pk_contratosaditamento = a.fk_contratosaditamento "
                "JOIN contratos con ON ")
            + doContrato
            + QStringLiteral(" JOIN cadlicitacao lc ON lc.pk_cadlicitacao = con.fk_cadlicitacao "
                             "JOIN cadlic cl ON cl.pk_cadlic = lc.fk_cadlic "
                             "LEFT JOIN cadest d ON d.cadpro = a.cadpro AND d.db = a.db "
                             "LEFT JOIN contratositemlicit ci ON ci.contrato = con.codigo AND ci.db = con.db "
                             "AND ci.cadpro = a.cadpro WHERE ")
            + daEntidade
            + QStringLiteral(" AND (a.qtd_aditada <> a.qtd_anterior OR a.vl_unitario <> a.vl_unitario_ant) ") + doMes
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17) g ORDER BY g.cadpro"),
        dm.CdsAux5, valores);

    using ContratosDoMes_::chaveAditamento;
    // The changed items of all the month's amendments are read by a single query and grouped here
    // by their amendment, which spares a query for each record 20. The index holds row numbers of
    // CdsAux5, so that source must stay open and unchanged until the loop ends.
    const CamposCds::TLinhasPorChave itensAditados(dm.CdsAux5, [&dm] {
        // The same four parts as the lookup in the loop. There they come from CdsAux4 under other
        // column names, but both queries take them from the term's contrato, termo and dtlan and
        // from the base.
        return chaveAditamento(campo(dm.CdsAux5, "CONTRATO"), campo(dm.CdsAux5, "TERMO"),
                               dm.CdsAux5.FieldByName(QStringLiteral("DTLAN")).AsDate(), campo(dm.CdsAux5, "DB"));
    });
    // Numbers the amendments from 1 in each call, in the order of the query: contract, exercise,
    // term number. That ORDER BY goes by column position, so a column added in the middle of the
    // SELECT changes the numbering.
    int sequencia = 0;
    for (; !dm.CdsAux4.Eof(); dm.CdsAux4.Next()) {
        ++sequencia;
        const ContratosDoMes_::Aditamento aditamento
            = ContratosDoMes_::registro20(dm, QString::number(sequencia), regras);
        ++dm.Contador;

        // The types that change items. The search is within one text and works because tipo has
        // two digits and the commas keep neighbours from forming a false match. The other types
        // end here with their record 20 alone.
        if (!QStringLiteral("09,10,11,14").contains(aditamento.tipo))
            continue;
        bool natOk = false;
        // Here the number is that of the whole TIPOCO and not of its second character: "01" gives
        // 1 and "07" gives 7, the two natures with works fields. The query sends '0' for a
        // contract without one.
        int natureza = campo(dm.CdsAux4, "NATUREZAOBJETO").toInt(&natOk);
        if (!natOk)
            natureza = 0;
        const std::span<const int> itens = itensAditados.linhas(
            chaveAditamento(aditamento.codigo, aditamento.termo, aditamento.assinatura, campo(dm.CdsAux4, "DB")));
        for (const int linha : itens) {
            // The row must be set before both calls that follow: the product is read from it, and
            // the year's record 21 takes all its values from it.
            dm.CdsAux5.setRecNo(linha);
            if (itemAditado)
                itemAditado(campo(dm.CdsAux5, "CADPRO"));
            ContratosDoMes_::registro21(dm, aditamento, natureza, regras);
        }
        // Logged once for the amendment, whose record 20 has already been written and stays in the
        // file. An item counts as changed when its quantity or its unit price differs from the
        // earlier one, so a term whose items all kept both ends up here.
        if (itens.empty())
            ContratosDoMes_::erro(
                dm,
                QStringLiteral("(21) ITENS ADITADOS - CONTRATO: ") + aditamento.codigo + QStringLiteral(", TERMO: ")
                    + aditamento.termo,
                QStringLiteral(
                    "É OBRIGATÓRIO INFORMAR OS ITENS DO ADITAMENTO PARA TERMOS ADITIVOS TIPO \"09\", \"10\", "
                    "\"11\" OU \"14\"."),
                QStringLiteral("INFORMAR EM CONTAS/COMPRAS > CONTRATOS > ABA \"ADITAMENTOS/AJUSTES\"")
                    + QLatin1Char('\r')
                    + QStringLiteral(
                        "Observe se a quantidade ou valor dos itens aditados se condiz com o tipo do termo "
                        "informado"));
    }
    // Closed only now, as the loop reads both sources and the item index points into CdsAux5.
    dm.CdsAux4.Close();
    dm.CdsAux5.Close();

    // Records 30.
    const QString comuns = SQL_Colunas_Contrato();
    // Apostilles go by their own date alone, without the registration and sending dates of records
    // 20, and their contract must have at least one budget allocation. Here too the ORDER BY
    // counts columns, including those SQL_Colunas_Contrato brings, so a change in that helper can
    // change the order of the records.
    dm.Abrir_Consulta(
        QStringLiteral("SELECT DISTINCT ") + SQL_Unidade("codunidade") + comuns
            + QStringLiteral(", t.tipo_apostila AS tipoapostila, t.termo AS nroseqapostila, "
                             "t.dtlan AS dataapostila, t.tipo_alt AS tipoalteracao, "
                             "SUBSTRING(t.descricao FROM 1 FOR 500) AS descalteracao, t.valor AS valorapostila, "
                             "t.percentualreajuste, t.indicereajuste, t.dscindicereajuste, "
                             "con.tipocriterioreajuste, con.dsccriterioreajuste AS dscindice "
                             "FROM contratosapostilamento t JOIN contratos con ON ")
            + doContrato + daUnidade + QStringLiteral(" WHERE ") + daEntidade
            + QStringLiteral(" AND t.dtlan BETWEEN :INI AND :FIM AND EXISTS (SELECT 1 FROM contratos_dotacao "
                             "cd WHERE cd.contrato = con.codigo AND cd.db = con.db) ORDER BY 2, 9"),
        dm.CdsAux6, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux6.RecordCount(), false);
    for (; !dm.CdsAux6.Eof(); dm.CdsAux6.Next()) {
        ContratosDoMes_::registro30(dm, regras);
        ++dm.Contador;
    }
    dm.CdsAux6.Close();

    // Records 40.
    dm.Abrir_Consulta(QStringLiteral("SELECT ") + SQL_Unidade("codunidade") + comuns
                          + QStringLiteral(", con.dtanula AS datarescisao, ABS(t.valor) AS valoradit "
                                           "FROM contratos con JOIN contratosaditamento t ON ")
                          + doContrato + daUnidade + QStringLiteral(" WHERE ") + daEntidade
                          + QStringLiteral(" AND con.dtanula BETWEEN :INI AND :FIM AND con.tipoanu IS NOT NULL "
                                           "AND t.dtlan <= con.dtanula AND t.valor <= 0 AND t.termo = '00000/00' "
                                           "AND t.descricao CONTAINING 'ANULADO' ORDER BY 2"),
                      dm.cdsAux7, valores);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.cdsAux7.RecordCount(), false);
    // Each row is a contract annulled within the month, with its kind of annulment filled, joined
    // to the "00000/00" term that records 20 left out. That term must not be dated after the
    // annulment nor have a positive value; a null value fails the comparison in SQL and gives no
    // record.
    for (; !dm.cdsAux7.Eof(); dm.cdsAux7.Next()) {
        ContratosDoMes_::registro40(dm, regras);
        ++dm.Contador;
    }
    dm.cdsAux7.Close();
}

// The usual way to find the origin of record 10: the code is already in EXECUCAO_OBRA. It is
// trimmed because the origin is compared with one-character codes, and an empty result is turned
// into "99" by Gravar_Contrato.
QString Contratos::Origem_Pela_Execucao(TClientDataSet& cds)
{
    return ContratosDoMes_::campo(cds, "EXECUCAO_OBRA").trimmed();
}

// Lists the choices a year made so that they can be read as text. The three functions are each
// compared with their common form, and the prefix is shown as it is.
std::vector<TRegraLida> Contratos::Regras(const TRegras& regras)
{
    const QString p = QStringLiteral("arquivos/AM/CONTRATOS/ContratosDoMes.h TRegras");
    // The text beside each pointer is that function's name written by hand; the compiler does not
    // tie the two together, so renaming a function or changing the common form means changing
    // both. The quotes around the prefix let an empty one still be seen.
    return {Regra_Escolha(p, "numeroTermo20", regras.numeroTermo20, &Numero_Termo_Por_Digitos,
                          "&Numero_Termo_Por_Digitos"),
            {p, QStringLiteral("prefixo10"), QLatin1Char('"') + regras.prefixo10 + QLatin1Char('"'), TTipoRegra::Palavras},
            Regra_Escolha(p, "origem10", regras.origem10, &Origem_Pela_Execucao, "&Origem_Pela_Execucao"),
            Regra_Escolha(p, "registro21", regras.registro21, &Gravar_Item_Aditado, "&Gravar_Item_Aditado")};
}
