// The works detail file's records as the years share them.
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObras.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "generators/common/modulo/CamposCds.h"

#include <QDate>

namespace CadastroObras_ {

using CamposCds::campo;

// These paths end each log message by telling the user where the missing value is entered. They
// hold accented letters and are read with QString::fromUtf8, so this source must stay in UTF-8.
const char* const kCadastroObras = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS";
const char* const kFiscaisObra = "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS >> FISCAIS";
const char* const kCadastroFiscais =
    "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE FISCAIS DE OBRA";

// Gives one row for each inspector and contract, not for each inspector: an inspector on a works
// with two contracts comes twice, since the works code may differ by contract. The inner joins
// leave out a works that has no contract.
QString Sql_Fiscais()
{
    // The condition on DF stands before WHERE and so belongs to the ON of the left join. Placed
    // after WHERE it would drop the contracts whose supplier is not found, and their inspectors
    // with them.
    return QStringLiteral("SELECT ") + QLatin1String(CadastroObras::kColunasObra)
           + QStringLiteral(
               ", A.PK_CADOBRAFISCAL, A.TIPOTCE, A.ART, A.DTINI, A.TIPOVINCULO_TCE, B.CPF, B.TIPO_REGISTRO, B.CREA, "
               "B.CAU, DF.NOME AS NOME_CONTRATADO, DF.CODTIP "
               "FROM CADOBRAFISCAL A "
               "JOIN CADFISCAL B ON A.FK_CADFISCAL = B.PK_CADFISCAL "
               "JOIN CADOBRA C ON C.PK_CADOBRA = A.FK_CADOBRA "
               "JOIN CONTRATOS_OBRA CO ON CO.FK_CADOBRA = C.PK_CADOBRA "
               "JOIN CONTRATOS CT ON CT.PK_CONTRATOS = CO.FK_CONTRATOS "
               "LEFT JOIN DESFOR DF ON CT.FK_CODIF = DF.PK_DESFOR ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("DF"))
           + QStringLiteral("WHERE C.EMPRESA = :EMPRESA AND A.DTINI BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base({"A", "B", "C", "CO", "CT"})
           + QStringLiteral(" ORDER BY CT.ANO, C.NUMERO, CT.PK_CONTRATOS, A.DTINI, A.PK_CADOBRAFISCAL");
}

// Chooses by the date of the situation, not of its publication, and repeats a situation for each
// contract of the works. It carries MOTIVO but no JUSTIFICATIVA, so a year that sets
// justificativaPropria has to pass a selection of its own with that column.
QString Sql_Situacoes()
{
    return QStringLiteral("SELECT ") + QLatin1String(CadastroObras::kColunasObra)
           + QStringLiteral(
               ", CS.PK_CADOBRA_SITUACAO, CS.TIPO_SITUACAO, CS.DT_SITUACAO, CS.VEIC_PUBLICACAO, CS.DT_PUBLICACAO, "
               "CS.DESC_SITUACAO, CS.MOTIVO "
               "FROM CADOBRA_SITUACAO CS "
               "JOIN CADOBRA C ON C.PK_CADOBRA = CS.FK_CADOBRA "
               "JOIN CONTRATOS_OBRA CO ON CO.FK_CADOBRA = C.PK_CADOBRA "
               "JOIN CONTRATOS CT ON CT.PK_CONTRATOS = CO.FK_CONTRATOS "
               "WHERE C.EMPRESA = :EMPRESA AND CS.DT_SITUACAO BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base({"CS", "C", "CO", "CT"})
           + QStringLiteral(" ORDER BY CT.ANO, C.NUMERO, CT.PK_CONTRATOS, CS.DT_SITUACAO, CS.PK_CADOBRA_SITUACAO");
}

// The contract's number: CONTRATO_XML (else CONTRATONUM) up to its first
// "/", else the same of the contract's code.
QString Numero_Contrato(TClientDataSet& cds)
{
    QString texto = campo(cds, "CONTRATO_XML").trimmed();
    if (texto.isEmpty())
        texto = campo(cds, "CONTRATONUM").trimmed();
    QString numero = TModuloGerador::Numero_Contrato_Barra(texto).trimmed();
    // The test is on the number already cut, not on the text read. "12/2023" gives "12", while
    // "/2023" in CONTRATO_XML leaves nothing and goes on to the contract's code without a look at
    // CONTRATONUM.
    if (numero.isEmpty())
        numero = TModuloGerador::Numero_Contrato_Barra(campo(cds, "CODIGO_CONTRATO").trimmed()).trimmed();
    return numero;
}

// The result carries the separator, so a field made here is compared or tested for emptiness
// through Valor, never directly.
QString f(const char* codigo, int largura, const QString& valor)
{
    return Formata_Campo(QLatin1String(codigo), largura, valor);
}

// What a formatted field holds, without its separator, trimmed: the value the
// checks look at.
QString Valor(const QString& formatado)
{
    // An empty field still holds its separator once formatted, and a plain isEmpty would miss it.
    // One separator is cut from the end, and then the blanks go. With no DM, or an empty
    // Delimitador, the text is only trimmed.
    const QString separador = DM ? DM->Delimitador : QString();
    QString v = formatado;
    if (!separador.isEmpty() && v.endsWith(separador))
        v.chop(separador.size());
    return v.trimmed();
}

// Record type, body code and works code.
QString Inicio(TModuloGerador& dm, const char* registro, const QString& codObra)
{
    // Opens records 20, 21 and 30. Record 10 takes the same three fields from its table instead,
    // through Campos10, so a change to their width or filling has to be made in both places.
    return f("IN", 2, QLatin1String(registro)) + f("ST", 3, Completa_Zeros(dm.CodigoSicom, 3)) + f("ST", 20, codObra);
}

// Only logs: the caller goes on and writes the line with the field empty. `obra` is the works' own
// number, the one the user knows from the screens, and not the works code sent in the file.
void Erro(TModuloGerador& dm, const char* legenda, const QString& obra, const char* resolver)
{
    dm.Gravar_Log({QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO. Número da OBRA: ") + obra,
                   QString::fromUtf8(resolver), false});
}

// The fields are formatted here only for the checks, while the line itself is built from the
// year's table, which reads the row again. A new source or width for a field must therefore change
// here as well as in Campos10 and the table, or the check will judge a value other than the one
// written.
void registro10(TModuloGerador& dm, const CadastroObras::TAno& ano)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString obra = campo(cds, "NUMOBRA_KWIM");
    const QString tipoRegistro = campo(cds, "TIPO_REGISTRO");
    // The checks read the fields as formatted.
    const QString f4 = f("ST", 1, campo(cds, "TIPOTCE"));
    // Only the digits count, so a CPF made of punctuation alone is logged as missing, and
    // "123.456.789-09" becomes "12345678909".
    const QString f6 = f("ST", 14, Somente_Numeros(campo(cds, "CPF")));
    const QString tipo = f("ST", 1, tipoRegistro);
    // Empty on each row, as the selection brings no such text; an inspector whose register is of
    // kind 3 is therefore logged by verificarConselho.
    const QString conselho = f("ST", 40, QString());
    // Kind 1 takes the number from CREA and kind 2 from CAU. Another kind, or none, leaves it
    // empty, and the number check further down logs that. The kind is trimmed so that a column
    // padded with blanks still matches.
    const QString registro = tipoRegistro.trimmed() == QLatin1String("1")   ? campo(cds, "CREA")
                             : tipoRegistro.trimmed() == QLatin1String("2") ? campo(cds, "CAU")
                                                                            : QString();
    const QString numero = f("ST", 10, registro);
    const QString inicio = f("ST", 8, CamposCds::digitosData(cds, "DTINI"));
    const QString vinculo = f("ST", 1, campo(cds, "TIPOVINCULO_TCE"));
    // Kept as a lambda because the year's flag decides where it runs. The two tests of
    // conselhoAntesDoTipo below are opposites, so it runs exactly once for each inspector.
    const auto verificarConselho = [&] {
        if (Valor(tipo) == QLatin1String("3") && Valor(conselho).isEmpty())
            Erro(dm, "(10) DESCRIÇÃO DO CONSELHO", obra, kCadastroFiscais);
    };
    if (Valor(f4).isEmpty())
        Erro(dm, "(10) TIPO DO RESPONSÁVEL", obra, kFiscaisObra);
    if (Valor(f6).isEmpty())
        Erro(dm, "(10) CPF DO FISCAL", obra, kCadastroFiscais);
    if (ano.conselhoAntesDoTipo)
        verificarConselho();
    if (Valor(tipo).isEmpty())
        Erro(dm, "(10) TIPO DE REGISTRO NO CONSELHO REGIONAL", obra, kCadastroFiscais);
    if (!ano.conselhoAntesDoTipo)
        verificarConselho();
    if (Valor(numero).isEmpty())
        Erro(dm, "(10) NÚMERO DO REGISTRO NO CONSELHO REGIONAL", obra, kCadastroFiscais);
    // The year decides what an empty date means here, so this goes through its function instead of
    // Erro. The pointer is called without a test and may not be null in a TAno.
    if (Valor(inicio).isEmpty())
        ano.dataVazia(dm, "(10) DATA INICIAL DA ATIVIDADE DO ENGENHEIRO NA OBRA", obra, kFiscaisObra);
    if (Valor(vinculo).isEmpty())
        Erro(dm, "(10) TIPO DO VÍNCULO DO PROFISSIONAL COM A ADMINISTRAÇÃO", obra, kFiscaisObra);
    // CdsAux must still be on the inspector's row, since the table's functions read it through
    // `dm`. Only the works code and the register number are worked out beforehand and handed over.
    dm.Gravar_Linha(Formata_Registro(ano.registro10, CadastroObras::TValoresFiscal{
                                                         dm, CadastroObras::Codigo_Obra(dm, cds, ano), registro}),
                    true);
}

// Turns one situation into a record 20 and, for a stoppage, a record 21 with the same works code
// and date. Failed checks never hold back either line.
void registros20e21(TModuloGerador& dm, const CadastroObras::TAno& ano)
{
    TClientDataSet& cds = dm.CdsAux1;
    const QString obra = campo(cds, "NUMOBRA_KWIM");
    const QString codObra = CadastroObras::Codigo_Obra(dm, cds, ano);
    const QString data = CamposCds::digitosData(cds, "DT_SITUACAO");
    // Only the first character counts, both in the file and in the choice of record 21 below.
    const QString f4 = f("ST", 1, campo(cds, "TIPO_SITUACAO").left(1));
    const QString f5 = f("ST", 8, data);
    if (Valor(f4).isEmpty())
        Erro(dm, "(20) SITUAÇÃO DA EXECUÇÃO", obra, kCadastroObras);
    if (Data_Vazia(Valor(f5)))
        ano.dataVazia(dm, "(20) DATA DA SITUAÇÃO", obra, kCadastroObras);
    dm.Gravar_Linha(Inicio(dm, "20", codObra) + f4 + f5 + f("ST", 50, campo(cds, "VEIC_PUBLICACAO"))
                        + f("ST", 8, CamposCds::digitosData(cds, "DT_PUBLICACAO"))
                        + f("ST", 500, campo(cds, "DESC_SITUACAO")),
                    true);
    // Situations 3 and 4 are the stoppages that need a record 21; for the rest the work ends with
    // the record 20 already written.
    if (Valor(f4) != QLatin1String("3") && Valor(f4) != QLatin1String("4"))
        return;
    const QString motivo = campo(cds, "MOTIVO");
    // The date is the one of record 20, so an empty one is passed to dataVazia twice, under the
    // captions (20) and (21).
    const QString p4 = f("ST", 8, data);
    const QString p5 = f("ST", 2, motivo);
    const QString justificativa = ano.justificativaPropria ? campo(cds, "JUSTIFICATIVA") : motivo;
    // Only reason 99 carries a justification; other reasons leave the field blank. Without
    // justificativaPropria the text is MOTIVO itself, so a reason "99" writes "99" here too and
    // the check of an empty justification finds nothing to log.
    const QString p6 = f("ST", 150, Valor(p5) == QLatin1String("99") ? justificativa : QString());
    if (Data_Vazia(Valor(p4)))
        ano.dataVazia(dm, "(21) DATA DA PARALISAÇÃO", obra, kCadastroObras);
    if (Valor(p5).isEmpty())
        Erro(dm, "(21) MOTIVO DA PARALISAÇÃO", obra, kCadastroObras);
    if (ano.verificaJustificativa && Valor(p5) == QLatin1String("99") && Valor(p6).isEmpty())
        Erro(dm, "(21) JUSTIFICATIVA DA PARALISAÇÃO", obra, kCadastroObras);
    dm.Gravar_Linha(Inicio(dm, "21", codObra) + p4 + p5 + p6, true);
}

} // namespace CadastroObras_

namespace CadastroObras {

const char* const kMedicao =
    "INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS >> MEDIÇÃO";
// The list has no comma at either end, so what follows it starts with one. A selection using it
// must name its tables C and CT. The aliases matter: Codigo_Obra and Numero_Contrato read these
// columns by name, and both tables have an ANO.
const char* const kColunasObra = "C.PK_CADOBRA, C.NUMERO AS NUMOBRA_KWIM, C.NUMEROTCE, C.ANO AS ANO_OBRA, "
                                 "CT.PK_CONTRATOS, CT.ANO AS EXERCICIO_CONTRATO, CT.CONTRATO_XML, CT.CONTRATONUM, "
                                 "CT.CODIGO AS CODIGO_CONTRATO";

namespace Campos10 {
using CadastroObras_::campo;
// The functions of this namespace return plain values; type and width come from the table entry
// that points to them. They depend on the current row of CdsAux and are called while registro10
// holds it.
QString tipo(const TValoresFiscal&) { return QStringLiteral("10"); }
QString orgao(const TValoresFiscal& v) { return Completa_Zeros(v.dm.CodigoSicom, 3); }
QString obra(const TValoresFiscal& v) { return v.codObra; }
QString tipoResponsavel(const TValoresFiscal& v) { return campo(v.dm.CdsAux, "TIPOTCE"); }
// The same for every inspector. Registro10_Sem_Tipo_Pessoa leaves out this field and
// nomeEstrangeiro, which serve a year whose own table lists them.
QString tipoPessoa(const TValoresFiscal&) { return QStringLiteral("1"); }
QString cpf(const TValoresFiscal& v) { return Somente_Numeros(campo(v.dm.CdsAux, "CPF")); }
// CODTIP is compared untrimmed with "03". Both columns come from the contract's supplier, so a
// layout with this field needs a selection that joins DESFOR, as PorSequencial::Sql_Fiscais does
// not.
QString nomeEstrangeiro(const TValoresFiscal& v)
{
    return campo(v.dm.CdsAux, "CODTIP") == QLatin1String("03") ? campo(v.dm.CdsAux, "NOME_CONTRATADO") : QString();
}
QString tipoRegistro(const TValoresFiscal& v) { return campo(v.dm.CdsAux, "TIPO_REGISTRO"); }
QString conselho(const TValoresFiscal&) { return QString(); }
// Already chosen by registro10 from the kind of register, so that the value checked and the value
// written are the same.
QString registro(const TValoresFiscal& v) { return v.registro; }
QString art(const TValoresFiscal& v) { return campo(v.dm.CdsAux, "ART"); }
QString inicio(const TValoresFiscal& v) { return CamposCds::digitosData(v.dm.CdsAux, "DTINI"); }
QString vinculo(const TValoresFiscal& v) { return campo(v.dm.CdsAux, "TIPOVINCULO_TCE"); }
} // namespace Campos10

const TTabelaCampos<TValoresFiscal>& Registro10_Sem_Tipo_Pessoa()
{
    // The order of the entries is the order of the fields in the line. The table is built on the
    // first call and shared afterwards; a year that wants a variation changes its own copy in
    // TAno.
    static const TTabelaCampos<TValoresFiscal> t = {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Campos10::tipo},
        {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = Campos10::orgao},
        {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = Campos10::obra},
        {.nome = "tipoResponsavel", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoResponsavel},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Campos10::cpf},
        {.nome = "tipoRegistroConselho", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoRegistro},
        {.nome = "dscTipoRegistro", .tipo = u"ST", .tamanho = 40, .valor = Campos10::conselho},
        {.nome = "nroRegistroConseProf", .tipo = u"ST", .tamanho = 10, .valor = Campos10::registro},
        {.nome = "nroRegistroART", .tipo = u"ST", .tamanho = 13, .valor = Campos10::art},
        {.nome = "dtInicioAtividadeEng", .tipo = u"ST", .tamanho = 8, .valor = Campos10::inicio},
        {.nome = "tipoVinculo", .tipo = u"ST", .tamanho = 1, .valor = Campos10::vinculo},
    };
    return t;
}

std::vector<TTabelaRegistro> Descrever(const TAno& ano)
{
    // The leading :: picks the general Descrever for one table. Only record 10 is described,
    // because records 20, 21 and 30 are put together in code and have no table to compare.
    return {::Descrever(QStringLiteral("CADOBRAS"), QStringLiteral("10"), ano.registro10)};
}

// A new member of TAno needs its line here, or years that differ in it would look alike in the
// ledger. The choices pass the function's address and its name as text, which must be kept in step
// when a function is renamed.
std::vector<TRegraLida> Regras(const TAno& ano)
{
    const QString p = QStringLiteral("arquivos/OBRA/CADOBRAS/CadastroObras.h TAno");
    return {
        Regra_Escolha(p, "codigoComContrato", ano.codigoComContrato, &Prefixo_E_Obra, "&Prefixo_E_Obra"),
        Regra_Valor(p, "conselhoAntesDoTipo", ano.conselhoAntesDoTipo),
        Regra_Valor(p, "verificaJustificativa", ano.verificaJustificativa),
        Regra_Escolha(p, "dataVazia", ano.dataVazia, &Erro_De_Data, "&Erro_De_Data"),
        Regra_Escolha(p, "comDescricaoDoTipo", ano.comDescricaoDoTipo, &Descricao_Do_Tipo_9, "&Descricao_Do_Tipo_9"),
        Regra_Valor(p, "justificativaPropria", ano.justificativaPropria),
    };
}

// The names match the parameters of the selections in this unit. The dates are parsed strictly as
// day.month.year, such as "01.03.2024"; text in another form gives an invalid QDate. Both ends
// belong to the period, since the selections use BETWEEN.
TModuloGerador::TValores Valores(const TModuloGerador& dm)
{
    const QString formato = QStringLiteral("dd.MM.yyyy");
    return {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
            {QStringLiteral("INICIO"), Variant(QDate::fromString(dm.DataINI, formato))},
            {QStringLiteral("FIM"), Variant(QDate::fromString(dm.DataFIM, formato))}};
}

// Nothing is put between the parts: "122024" and "7" give "1220247".
QString Prefixo_E_Obra(const QString& prefixo, const QString& obra)
{
    return prefixo + obra;
}

// Gives the internal Erro a public name with the signature of TAno's dataVazia, so that it can
// serve as the default and be recognised by Regras.
void Erro_De_Data(TModuloGerador& dm, const char* legenda, const QString& obra, const char* resolver)
{
    CadastroObras_::Erro(dm, legenda, obra, resolver);
}

// The comparison is exact, so the caller passes the kind already trimmed, as Linha_Medicao does
// through Valor.
bool Descricao_Do_Tipo_9(const QString& tipo)
{
    return tipo == QLatin1String("9");
}

// From the profile's exercise on the code carries the contract's number and year.
QString Codigo_Obra(const TModuloGerador& dm, TClientDataSet& cds, const TAno& ano)
{
    using CadastroObras_::campo;
    // An empty court code is no code, as COD_OBRA reads it.
    const QString numeroTce = campo(cds, "NUMEROTCE").trimmed();
    // Zero or less turns the contract form off for the profile, and the contract's year is then
    // not even looked up.
    const int desde = dm.perfil().obraCodigoComContratoDesde;
    // Before that exercise a selection need not carry the contract.
    const TField* exercicio = desde > 0 ? &cds.FieldByName(QStringLiteral("EXERCICIO_CONTRATO")) : nullptr;
    // A works without contract, as a left join may bring, has a null year and keeps its own code.
    // Example with `desde` 2024: contract "12/2024" of 2024 and works number 7 without court
    // number give prefix "122024" and code "1220247"; a contract of 2023 would leave the works its
    // own code.
    if (exercicio && !exercicio->IsNull() && exercicio->AsInteger() >= desde) {
        const QString obra = numeroTce.isEmpty() ? campo(cds, "NUMOBRA_KWIM").trimmed() : numeroTce;
        const QString prefixo = CadastroObras_::Numero_Contrato(cds) + exercicio->AsString().trimmed();
        return ano.codigoComContrato(prefixo, obra);
    }
    // The court number stands alone, with no year added. Without it, works 7 of 2023 becomes
    // "72023", the same rule by which COD_OBRA sorts the selections of PorSequencial.
    if (!numeroTce.isEmpty())
        return numeroTce;
    return campo(cds, "NUMOBRA_KWIM").trimmed() + campo(cds, "ANO_OBRA").trimmed();
}

bool Gravar_Fiscais_E_Situacoes(TModuloGerador& dm, const TAno& ano)
{
    return Gravar_Fiscais_E_Situacoes(dm, ano, CadastroObras_::Sql_Fiscais(), CadastroObras_::Sql_Situacoes());
}

bool Gravar_Fiscais_E_Situacoes(TModuloGerador& dm, const TAno& ano, const QString& sqlFiscais,
                                const QString& sqlSituacoes)
{
    using namespace CadastroObras_;
    // On false nothing has been counted or queried, and the caller must stop without writing or
    // closing.
    if (!dm.Abrir_Arquivo())
        return false;
    // The count starts here and Gravar_Medicoes carries it on without a reset, so this has to run
    // first for the test of an empty file to cover all the records.
    dm.Contador = 0;
    const TModuloGerador::TValores valores = Valores(dm);
    // The two selections sit in separate data sets because registro10 reads CdsAux and
    // registros20e21 reads CdsAux1, each by its fixed name. Swapping them would feed the records
    // the wrong rows.
    dm.Abrir_Consulta(sqlFiscais, dm.CdsAux, valores);
    dm.Abrir_Consulta(sqlSituacoes, dm.CdsAux1, valores);

    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    while (!dm.CdsAux.Eof()) {
        registro10(dm, ano);
        ++dm.Contador;
        // This call is what moves CdsAux on; without it the loop would not end. The situations
        // below step through CdsAux1 themselves and therefore update the progress and handle the
        // messages by hand.
        dm.Proximo_Registro();
    }

    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux1.RecordCount(), false);
    for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
        registros20e21(dm, ano);
        // Counts rows, not lines: a stoppage writes records 20 and 21 but adds one.
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    dm.CdsAux1.Close();
    return true;
}

// The caller must give this the same flag it gives Sql_Medicoes, or the ledger will show a rule
// the file does not follow.
TRegraLida Regra_Medicoes(bool semContrato)
{
    return Regra_Valor(QStringLiteral("arquivos/OBRA/CADOBRAS/CadastroObras.h Sql_Medicoes"), "semContrato", semContrato);
}

QString Sql_Medicoes(const QString& colunas, bool semContrato)
{
    // The same kind of join serves both tables. Were only the first one left, the inner join to
    // CONTRATOS would throw out again the works without contract, whose CO columns are null. For
    // the same reason the conditions on CO and CT go into the ON parts and not after WHERE.
    const QString juncao = semContrato ? QStringLiteral("LEFT JOIN ") : QStringLiteral("JOIN ");
    // `colunas` joins the list directly, so it starts with its comma, for example ",
    // B.TPARQDIGITAL, B.ARQDIGITAL". Those two are needed by Gravar_Medicao_Com_Foto and are not
    // in the shared list. A works with two contracts gives each measurement twice.
    return QStringLiteral("SELECT ") + QLatin1String(kColunasObra)
           + QStringLiteral(", B.PK_CADOBRAMEDICAO, B.FK_CADOBRA, B.NUMOBRA, B.MEDICAO AS MEDICAO_KWIM, B.TIPOMED, "
                            "B.DESCR_TIPOMED, B.SEQMEDOBRA, B.OBS, B.DTINI, B.DTFIM, B.DTMED, B.VALOR")
           + colunas
           + QStringLiteral(" FROM CADOBRA C JOIN CADOBRAMEDICAO B ON C.PK_CADOBRA = B.FK_CADOBRA ") + juncao
           + QStringLiteral("CONTRATOS_OBRA CO ON CO.FK_CADOBRA = C.PK_CADOBRA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CO")) + juncao
           + QStringLiteral("CONTRATOS CT ON CT.PK_CONTRATOS = CO.FK_CONTRATOS ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CT"))
           + QStringLiteral("WHERE C.EMPRESA = :EMPRESA AND B.DTMED BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base({"C", "B"})
           + QStringLiteral(" ORDER BY CT.ANO, C.NUMERO, B.SEQMEDOBRA, CT.PK_CONTRATOS, B.PK_CADOBRAMEDICAO");
}

void Gravar_Medicoes(TModuloGerador& dm, const QString& sql, const TAno& ano,
                     const std::function<void(const QString& codObra)>& gravar)
{
    TClientDataSet& cds = dm.CdsAux3;
    // The names belong to one file. Left over from an earlier run, they would make
    // Salvar_Foto_Medicao skip photos that this run still has to save.
    dm.fotosMedicaoSalvas.clear();
    dm.Abrir_Consulta(sql, cds, Valores(dm));
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, cds.RecordCount(), false);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        // `gravar` gets only the code and reads the rest from the current row of CdsAux3, so it
        // must neither move nor reopen that data set.
        gravar(Codigo_Obra(dm, cds, ano));
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
    // Contador also holds the inspectors and situations written before. One inspector and no
    // measurement leave it at 1, and no empty-file record is written.
    if (dm.Contador < 1)
        dm.Gravar_Arquivo_Vazio();
    cds.Close();
}

// Builds and checks the line but does not write it. The measured value comes last so that a year
// with further fields can append them before calling Gravar_Linha.
QString Linha_Medicao(TModuloGerador& dm, TClientDataSet& cds, const QString& codObra, const TAno& ano)
{
    using namespace CadastroObras_;
    const QString obra = campo(cds, "NUMOBRA_KWIM");
    const QString f4 = f("ST", 1, campo(cds, "TIPOMED"));
    // The year's function decides from the trimmed kind whether the description goes out; a text
    // stored for a kind it refuses is left blank in the file.
    const bool descricao = ano.comDescricaoDoTipo(Valor(f4));
    const QString f5 = f("ST", 500, descricao ? campo(cds, "DESCR_TIPOMED") : QString());
    const QString f6 = f("ST", 20, campo(cds, "SEQMEDOBRA"));
    const QString f8 = f("ST", 8, CamposCds::digitosData(cds, "DTINI"));
    const QString f9 = f("ST", 8, CamposCds::digitosData(cds, "DTFIM"));
    const QString f10 = f("ST", 8, CamposCds::digitosData(cds, "DTMED"));
    if (Valor(f4).isEmpty())
        Erro(dm, "(30) TIPO DA MEDIÇÃO", obra, kMedicao);
    // Tests kind 9 alone, whatever other kinds the year's function lets keep a description.
    if (Valor(f4) == QLatin1String("9") && Valor(f5).isEmpty())
        Erro(dm, "(30) DESCRIÇÃO DO TIPO DA MEDIÇÃO", obra, kMedicao);
    if (Valor(f6).isEmpty())
        Erro(dm, "(30) NÚMERO SEQUENCIAL DA MEDIÇÃO", obra, kMedicao);
    if (Data_Vazia(Valor(f8)))
        Erro(dm, "(30) DATA INICIAL DA MEDIÇÃO", obra, kMedicao);
    if (Data_Vazia(Valor(f9)))
        Erro(dm, "(30) DATA FINAL DA MEDIÇÃO", obra, kMedicao);
    if (Data_Vazia(Valor(f10)))
        ano.dataVazia(dm, "(30) DATA DA MEDIÇÃO", obra, kMedicao);
    return Inicio(dm, "30", codObra) + f4 + f5 + f6 + f("ST", 500, campo(cds, "OBS")) + f8 + f9 + f10
           + f("VL", 15, CamposCds::valor(cds, "VALOR"));
}

void Gravar_Medicao_Com_Foto(TModuloGerador& dm, const QString& codObra, const TAno& ano, const TSalvarFoto& salvar)
{
    using CadastroObras_::campo;
    TClientDataSet& cds = dm.CdsAux3;
    // The line is written before the photo is looked at, so a missing photo is logged without
    // costing the measurement its record.
    dm.Gravar_Linha(Linha_Medicao(dm, cds, codObra, ano), true);
    const QString tipo = campo(cds, "TIPOMED");
    // Contract measurements of kind 2 and 9 carry no photo.
    if (tipo.trimmed() == QLatin1String("2") || tipo.trimmed() == QLatin1String("9"))
        return;
    // The extension alone decides whether there is a photo. One with an extension but no bytes
    // still goes to `salvar`, which has to deal with the empty blob.
    const QString extensao = campo(cds, "TPARQDIGITAL").trimmed();
    if (extensao.isEmpty()) {
        dm.Gravar_Log({QStringLiteral("(DOCUMENTO) FOTOS DA MEDIÇÃO"),
                       QStringLiteral("NÃO INFORMADO. OBRA: ") + campo(cds, "NUMOBRA_KWIM")
                           + QStringLiteral(", MEDIÇÃO Nº: ") + campo(cds, "MEDICAO_KWIM"),
                       QString::fromUtf8(kMedicao), false});
        return;
    }
    salvar(tipo, campo(cds, "SEQMEDOBRA"), extensao, cds.FieldByName(QStringLiteral("ARQDIGITAL")));
}

void Salvar_Foto_Medicao(TModuloGerador& dm, const QString& codigoSicom, const QString& codObra,
                         const QString& tipoMedicao, const QString& seqMedicao, const QString& extensao,
                         const TField& foto)
{
    using CadastroObras_::campo;
    // Name and lookup key differ: the file keeps the name as built, while the set of saved names
    // holds it in upper case, so that two names differing only in case count as the same file.
    const QString nome = TModuloGerador::Nome_Documento_Medicao(QStringLiteral("FOTO_MEDICAO_"), codigoSicom, codObra,
                                                                tipoMedicao, seqMedicao, extensao);
    const QString medicao = campo(dm.CdsAux3, "PK_CADOBRAMEDICAO");
    // Another measurement of the works of the same kind and sequence would
    // overwrite the photo sent: the first stays and the second is named; a
    // works of two contracts meets its own measurement twice.
    if (const auto salva = dm.fotosMedicaoSalvas.find(nome.toUpper()); salva != dm.fotosMedicaoSalvas.end()) {
        // The key of the measurement tells the two cases apart: the same key is the same photo met
        // again through a second contract and passes in silence, another key is a real clash and
        // is logged.
        if (salva->second != medicao)
            dm.Gravar_Log({QStringLiteral("(DOCUMENTO) FOTOS DA MEDIÇÃO"),
                           QStringLiteral("ARQUIVO ") + nome + QStringLiteral(" JÁ GERADO POR OUTRA MEDIÇÃO DA OBRA")
                               + QStringLiteral(" -  OBRA: ") + campo(dm.CdsAux3, "NUMOBRA_KWIM")
                               + QStringLiteral(", MEDIÇÃO Nº: ") + campo(dm.CdsAux3, "MEDICAO_KWIM"),
                           QStringLiteral("VERIFICAR O TIPO E O NÚMERO SEQUENCIAL DAS MEDIÇÕES EM: MÓDULO CONTAS >> "
                                          "CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS >> "
                                          "MEDIÇÃO"),
                           false});
        // Leaving before the save also keeps a second measurement without bytes from removing the
        // first one's file. Names are remembered only after a successful save, so one that saved
        // nothing leaves its name free for a later measurement.
        return;
    }
    // What a real run saves, a run of the log alone too; one without bytes
    // removes the older photo of the name.
    if (dm.Salvar_Documento_Medicao(nome, nullptr, &foto))
        dm.fotosMedicaoSalvas[nome.toUpper()] = medicao;
}

namespace PorSequencial {

// The works columns of the works code, and the code itself to order by.
// An empty court code of the works is no code: a works sent without one is
// a record the court rejects, and number + year name the same works.
const char* const kObra = "C.NUMERO AS NUMOBRA_KWIM, C.NUMEROTCE, C.ANO AS ANO_OBRA, "
                          "COALESCE(NULLIF(TRIM(C.NUMEROTCE), ''), C.NUMERO || C.ANO) AS COD_OBRA";

// No key of the assignment is selected, so DISTINCT merges assignments equal in all the listed
// columns. COD_OBRA and B.CODIGO are in the list because a DISTINCT selection can sort only by
// what it selects. There is no EXERCICIO_CONTRATO, so this suits profiles with
// obraCodigoComContratoDesde at zero.
QString Sql_Fiscais()
{
    return QStringLiteral("SELECT DISTINCT ") + QLatin1String(kObra)
           + QStringLiteral(", A.TIPOTCE, A.ART, A.DTINI, A.TIPOVINCULO_TCE, B.CODIGO, B.CPF, B.TIPO_REGISTRO, "
                            "B.CREA, B.CAU "
                            "FROM CADOBRAFISCAL A "
                            "JOIN CADFISCAL B ON B.CODIGO = A.NUMFISCAL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("B"))
           + QStringLiteral("JOIN CADOBRA C ON C.SEQUENCIAL = A.NUMOBRA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C"))
           + QStringLiteral("WHERE C.EMPRESA = :EMPRESA AND A.DTINI BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base({"A"}) + QStringLiteral(" ORDER BY COD_OBRA, A.DTINI, B.CODIGO");
}

// Finds the works by its key, unlike the inspectors and measurements here, which go by SEQUENCIAL.
// With no contract joined, a works without one is included and a second contract repeats nothing.
// A selection passed in its place must keep these column names.
QString Sql_Situacoes()
{
    return QStringLiteral("SELECT ") + QLatin1String(kObra)
           + QStringLiteral(", CS.PK_CADOBRA_SITUACAO, CS.TIPO_SITUACAO, CS.DT_SITUACAO, CS.VEIC_PUBLICACAO, "
                            "CS.DT_PUBLICACAO, CS.DESC_SITUACAO, CS.MOTIVO "
                            "FROM CADOBRA_SITUACAO CS "
                            "JOIN CADOBRA C ON C.PK_CADOBRA = CS.FK_CADOBRA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C"))
           + QStringLiteral("WHERE C.EMPRESA = :EMPRESA AND CS.DT_SITUACAO BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base({"CS"})
           + QStringLiteral(" ORDER BY COD_OBRA, CS.DT_SITUACAO, CS.PK_CADOBRA_SITUACAO");
}

// The photo comes with its measurement, one query for all.
QString Sql_Medicoes()
{
    // TPARQDIGITAL and ARQDIGITAL are what Gravar_Medicao_Com_Foto reads after writing the line.
    return QStringLiteral("SELECT ") + QLatin1String(kObra)
           + QStringLiteral(", B.PK_CADOBRAMEDICAO, B.MEDICAO AS MEDICAO_KWIM, B.TIPOMED, B.DESCR_TIPOMED, "
                            "B.SEQMEDOBRA, B.OBS, B.DTINI, B.DTFIM, B.DTMED, B.VALOR, B.TPARQDIGITAL, B.ARQDIGITAL "
                            "FROM CADOBRA C "
                            "JOIN CADOBRAMEDICAO B ON B.NUMOBRA = C.SEQUENCIAL ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("B"))
           + QStringLiteral("WHERE C.EMPRESA = :EMPRESA AND B.DTMED BETWEEN :INICIO AND :FIM ")
           + TModuloGerador::SQL_Da_Base({"C"})
           + QStringLiteral(" ORDER BY COD_OBRA, B.SEQMEDOBRA, B.PK_CADOBRAMEDICAO");
}

void GeraOBRA_CADOBRAS(TModuloGerador& dm, const TAno& ano, const TSalvarFotoObra& salvar,
                       const QString& sqlSituacoes)
{
    // An empty `sqlSituacoes` means the default selection. When the file is not to be written this
    // leaves at once, so Fechar_Arquivo is reached only with a file that was opened.
    if (!Gravar_Fiscais_E_Situacoes(dm, ano, Sql_Fiscais(), sqlSituacoes.isEmpty() ? Sql_Situacoes() : sqlSituacoes))
        return;
    Gravar_Medicoes(dm, Sql_Medicoes(), ano, [&](const QString& codObra) {
        // Gravar_Medicao_Com_Foto hands over the photo without its works code, and the inner
        // lambda adds it. Capturing by reference is enough, as `salvar` is called before the outer
        // lambda returns.
        Gravar_Medicao_Com_Foto(dm, codObra, ano,
                                [&](const QString& tipo, const QString& seq, const QString& extensao,
                                    const TField& foto) { salvar(codObra, tipo, seq, extensao, foto); });
    });
    // Closing falls to this function because Gravar_Medicoes leaves the file open; it comes last,
    // after the record of an empty file may have been added.
    dm.Fechar_Arquivo();
}

} // namespace PorSequencial

} // namespace CadastroObras
