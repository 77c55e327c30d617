// The qualification file's parts that the monthly layouts with process
// numbers in 12 characters write alike.
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoAM.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace HabilitacaoAM {

using CamposCds::campo;
using CamposCds::data;

// Inside this function the parameter `campo` hides the reader of the same name from CamposCds, so
// no dataset field can be read here through it.
void erro(TModuloGerador& dm, const QString& campo, const QString& descricao, const QString& resolver, bool aviso)
{
    dm.Gravar_Log({campo, descricao, resolver, aviso});
}

// The certificates of records 10 and 20: INSS, FGTS and labour debts, each
// its number, issue and validity.
const TTabela& Certidoes()
{
    using V = TValores;
    // Built on the first call and then shared by records 10 and 20, so a change of order, type or
    // size here changes both layouts at once.
    static const TTabela t = {
        {.nome = "nroCertidaoRegularidadeINSS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&V::nroInss>},
        {.nome = "dtEmissaoCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::emissaoInss>},
        {.nome = "dtValidadeCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::validadeInss>},
        {.nome = "nroCertidaoRegularidadeFGTS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&V::nroFgts>},
        {.nome = "dtEmissaoCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::emissaoFgts>},
        {.nome = "dtValidadeCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::validadeFgts>},
        {.nome = "nroCNDT", .tipo = u"ST", .tamanho = 30, .valor = Membro<&V::nroCndt>},
        {.nome = "dtEmissaoCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::emissaoCndt>},
        {.nome = "dtValidadeCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::validadeCndt>},
    };
    return t;
}

// Fields 1 to 5 of every record, then `resto`, the certificates when asked,
// then `depois`.
TTabela Com_Inicio(const char16_t* orgao, std::initializer_list<TTabela::value_type> resto,
                   bool comCertidoes = false, std::initializer_list<TTabela::value_type> depois = {})
{
    // A fresh table for each caller, as the rest of the fields varies; k10, k11 and k20 each keep
    // their own copy in a static. `orgao` is the type of codOrgaoResp, which is TF in records 10
    // and 11 and ST in 20.
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = orgao, .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&TValores::processo>},
    };
    t.insert(t.end(), resto);
    // The certificates stand between the two lists because record 10 has three more fields after
    // them; a field that must follow them goes in `depois`, not in `resto`.
    if (comCertidoes)
        t.insert(t.end(), Certidoes().begin(), Certidoes().end());
    t.insert(t.end(), depois);
    return t;
}

// Record 10 comes to 27 fields: 5 at the start, 10 of the company, 9 of the certificates and 3 at
// the end, so dtHabilitacao is field 25.
const TTabela& k10()
{
    using V = TValores;
    static const TTabela t = Com_Inicio(u"TF", {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&V::documento>},
        {.nome = "objetoSocial", .tipo = u"ST", .tamanho = 2000, .valor = Membro<&V::objetoSocial>},
        {.nome = "orgaoRespRegistro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::orgaoRegistro>},
        {.nome = "dataRegistro", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataRegistro>},
        {.nome = "nroRegistro", .tipo = u"ST", .tamanho = 20, .valor = Membro<&V::nroRegistro>},
        {.nome = "dataRegistroCVM", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataRegistroCVM>},
        {.nome = "nroRegistroCVM", .tipo = u"ST", .tamanho = 20, .valor = Membro<&V::nroRegistroCVM>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&V::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::uf>},
    }, true, {
        {.nome = "dtHabilitacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataHabilitacao>},
        {.nome = "presencaLicitantes", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::renuncia>},
    });
    return t;
}

// Record 11 takes no certificates and has 10 fields, 5 at the start and 5 of its own. The
// company's document comes before the partner's, both 14 characters long.
const TTabela& k11()
{
    using V = TValores;
    static const TTabela t = Com_Inicio(u"TF", {
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&V::documento>},
        {.nome = "tipoDocumentoSocio", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::tipoDocumentoSocio>},
        {.nome = "nroDocumentoSocio", .tipo = u"ST", .tamanho = 14, .valor = Membro<&V::documentoSocio>},
        {.nome = "tipoParticipacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&V::participacao>},
    });
    return t;
}

// Record 20 has 21 fields, 5 + 7 + 9. The organ, the document type and the state are ST here but
// TF in record 10, and Registro20 leaves all three empty.
const TTabela& k20()
{
    using V = TValores;
    static const TTabela t = Com_Inicio(u"ST", {
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&V::documento>},
        {.nome = "dataCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = Membro<&V::dataCredenciamento>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::lote>},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::codItem>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&V::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"ST", .tamanho = 2, .valor = Membro<&V::uf>},
    }, true);
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    // The list takes the addresses of the tables, which works because k10, k11 and k20 return
    // statics that live until the program ends.
    return Descrever<TValores>(QStringLiteral("HABLIC"), {{"10", &k10()}, {"11", &k11()}, {"20", &k20()}});
}

// The first certificate of the supplier under `condicao`, by its number.
QString Certidao(const char* coluna, const QString& condicao, const char* nome)
{
    // One column of a SELECT list, ending in a comma, so the caller must put another column after
    // it. The outer query must name the supplier's table DF. `condicao` is spliced in as SQL text
    // and must stay a fixed literal, never a value from the user. The number, issue and validity
    // of a certificate come from separate subqueries; the same condition and the same order by
    // number make them pick the same certificate while its number is not repeated.
    return QStringLiteral("(SELECT FIRST 1 CR.%1 FROM DESFORCRC CR WHERE CR.FK_DESFOR = DF.PK_DESFOR AND %2")
               .arg(QLatin1String(coluna), condicao)
           + TModuloGerador::SQL_Da_Base({"CR"}) + QStringLiteral(" ORDER BY CR.DOCNUMCRC) AS ") + QLatin1String(nome)
           + QStringLiteral(", ");
}

// Eleven columns for the query of the suppliers, 2 of the CVM and 3 for each of the three
// certificates. Empresa reads the CVM pair and Ler_Certidoes the other nine by these aliases, so
// an alias renamed here must be renamed there too.
QString Sql_Certidoes()
{
    // The CVM registration is found by its description, not by a type code as the others are. No
    // digit follows either % sign, so QString::arg leaves them alone as wildcards.
    const QString cvm = QStringLiteral("CR.DESCCERTIDAO LIKE '%(CVM)%'");
    QString certidoes = Certidao("DATAEMICRC", cvm, "DATAREGISTROCVM") + Certidao("DOCNUMCRC", cvm, "NROREGISTROCVM");
    // Each row holds the type code, then the aliases of number, issue and validity. The code
    // carries its own SQL quotes because it is spliced into the condition: the first row gives
    // CR.TIPOCERT_TCE = '01'.
    const char* const tipos[][4] = {
        {"'01'", "NROCERTIDAOREGULINSS", "DTEMISSAOCERTIDAOREGULINSS", "DTVALIDADECERTIDAOREGULINSS"},
        {"'02'", "NROCERTIDAOREGULFGTS", "DTEMISSAOCERTIDAOREGULFGTS", "DTVALIDADECERTIDAOREGULFGTS"},
        {"'03'", "NROCNDT", "DTEMISSAOCNDT", "DTVALIDADECNDT"}};
    for (const auto& t : tipos) {
        const QString condicao = QStringLiteral("CR.TIPOCERT_TCE = ") + QLatin1String(t[0]);
        certidoes += Certidao("DOCNUMCRC", condicao, t[1]) + Certidao("DATAEMICRC", condicao, t[2])
                     + Certidao("DATAFIM", condicao, t[3]);
    }
    return certidoes;
}

// A company's activities as its object (else its observations), its
// partners' registrations compared, and the checks of its object,
// registration and CVM pair.
void Empresa(TModuloGerador& dm, THabilitado& h)
{
    // The current row of CdsAux must be the supplier's, from a query with the columns of
    // Sql_Certidoes. CdsAux2 and CdsAux8 are opened and closed here, so a caller can't keep rows
    // of its own in them.
    TClientDataSet& cds = dm.CdsAux;
    const TModuloGerador::TValores fornecedor{
        {QStringLiteral("PK_DESFOR"), cds.FieldByName(QStringLiteral("PK_DESFOR")).Value()}};
    // DISTINCT and the order by description give the same text on each run, with no activity
    // repeated.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT C.DESCRICAO FROM DESFOR_ATIVIDADES A "
                                     "JOIN DESFOR_ATIV C ON C.PK_DESFOR_ATIV = A.FK_DESFOR_ATIV "
                                     "WHERE A.FK_DESFOR = :PK_DESFOR")
                          + TModuloGerador::SQL_Da_Base({"A", "C"}) + QStringLiteral(" ORDER BY 1"),
                      dm.CdsAux2, fornecedor);
    QStringList atividades;
    for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next())
        atividades << campo(dm.CdsAux2, "DESCRICAO");
    dm.CdsAux2.Close();
    // One row for each distinct set of code, registration date and number. Partners that agree on
    // all three fall into a single row, so two rows or more mean that they differ.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT S.CODIF, S.DT_JUNTACOMER, S.NUMREGISTRO FROM DESFOR_SOCIOS S "
                                     "WHERE S.FK_CODIF = :PK_DESFOR")
                          + TModuloGerador::SQL_Da_Base({"S"}),
                      dm.CdsAux8, fornecedor);
    // The count is taken before the dataset closes; only the number of rows matters, not their
    // contents.
    const int registros = dm.CdsAux8.RecordCount();
    dm.CdsAux8.Close();
    TValores& v = h.v;
    // Fixed for each company that passes here, not read from the supplier's row.
    v.orgaoRegistro = QStringLiteral("1");
    // Activities "COMERCIO" and "SERVICOS" give "COMERCIO. SERVICOS"; with no activity the text is
    // empty and the check below falls back to the observations.
    v.objetoSocial = atividades.join(QStringLiteral(". "));
    v.dataRegistro = data(cds, "DATAREGISTRO");
    v.nroRegistro = campo(cds, "NROREGISTRO");
    v.dataRegistroCVM = data(cds, "DATAREGISTROCVM");
    v.nroRegistroCVM = campo(cds, "NROREGISTROCVM");
    // This only logs: the date and number that go to the record are those of the supplier's row,
    // whatever the partners' rows hold.
    if (registros > 1)
        erro(dm, QStringLiteral("SÓCIOS DO FORNECEDOR CÓDIGO ") + h.codif,
             QStringLiteral("ESTÃO COM DATA DE REGISTRO E/OU NÚMERO DE REGISTRO DIFERENTES"),
             QStringLiteral("VERIFICAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE FORNECEDORES >> SÓCIOS"));
    const QString cnpj = QStringLiteral(", CNPJ: ") + h.nroDocumento;
    // The error is logged before the fallback, so a company without activities is reported even
    // when its observations fill the field.
    if (Texto_Em_Branco(v.objetoSocial)) {
        erro(dm, QStringLiteral("Atividades do fornecedor CÓDIGO: ") + h.codif + cnpj, QStringLiteral("NÃO INFORMADO."),
             QStringLiteral("COMPRAS > CADASTROS > FORNECEDORES > CADASTROS DE FORNECEDORES"));
        v.objetoSocial = campo(cds, "OBSERVACOES");
    }
    const QString naoInformado = QStringLiteral("NÃO INFORMADO. Código do Fornecedor: ") + h.codif
                                 + QStringLiteral(", Documento do Fornecedor: ") + h.nroDocumento;
    const QString informar = QStringLiteral("INFORMAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> CADASTRO DE "
                                            "FORNECEDORES >> SÓCIOS(PREENCHER O MESMO PARA TODOS)");
    // The date and the number are checked apart, so a company without both gets two errors with
    // the same text and different labels.
    if (Texto_Em_Branco(v.dataRegistro))
        erro(dm, QStringLiteral("(10) DATA DO REGISTRO NO ÓRGÃO"), naoInformado, informar);
    if (Texto_Em_Branco(v.nroRegistro))
        erro(dm, QStringLiteral("(10) NÚMERO DO REGISTRO"), naoInformado, informar);
    Verificar_CVM(dm, h, v.dataRegistroCVM, v.nroRegistroCVM);
}

// The two go together or not at all: both empty or both filled log nothing, and one without the
// other logs one error that names the missing half. The values come as parameters, so a caller can
// check a pair that is not in `h`.
void Verificar_CVM(TModuloGerador& dm, const THabilitado& h, const QString& dataCVM, const QString& nroCVM)
{
    const QString cnpj = QStringLiteral(", CNPJ: ") + h.nroDocumento;
    if (dataCVM.isEmpty() && !nroCVM.isEmpty())
        erro(dm, QStringLiteral("HABLIC"), QStringLiteral("Completar Data Registro CVM"),
             QStringLiteral("Fornecedor CÓDIGO: ") + h.codif + cnpj
                 + QStringLiteral(" O campo 'Data de Registro CVM' deve ser informado"));
    if (!dataCVM.isEmpty() && nroCVM.isEmpty())
        erro(dm, QStringLiteral("HABLIC"), QStringLiteral("Completar Nro Registro CVM"),
             QStringLiteral("Fornecedor CÓDIGO:") + h.codif + cnpj
                 + QStringLiteral(" O campo 'Nro de Registro CVM' deve ser informado"));
}

// Fills what opens the record and identifies the supplier; the object, the registration and the
// certificates stay at their defaults until Empresa and Ler_Certidoes set them.
THabilitado Habilitado(TClientDataSet& cds, const TModuloGerador::TResponsavelEdital& r)
{
    THabilitado h;
    h.codif = campo(cds, "CODIF");
    // Kept as registered for the messages, while the record takes digits alone:
    // "12.345.678/0001-95" becomes "12345678000195", which fills the 14 characters of
    // nroDocumento.
    h.nroDocumento = campo(cds, "NRODOCUMENTO");
    TValores& v = h.v;
    v.registro = QStringLiteral("10");
    v.orgao = r.orgao;
    v.unidade = r.unidade;
    v.exercicio = campo(cds, "EXERCICIOLICITACAO");
    v.processo = campo(cds, "NROPROCESSOLICITATORIO");
    v.tipoDocumento = campo(cds, "TIPODOCUMENTO").trimmed();
    v.documento = Somente_Numeros(h.nroDocumento);
    return h;
}

// Both parameters are SQL expressions spliced into the text, so they must be fixed in the code;
// only the company's key is bound, as :PK_DESFOR. DF is the partner's own row here, not the
// company's as in Sql_Certidoes.
QString Sql_Socios(const char* tipoDocumento, const char* documento)
{
    // The order goes by position, 1 for CODIF and 4 for TIPOPARTICIPACAO, so a column added before
    // the fourth changes the sorting.
    return QStringLiteral("SELECT DISTINCT DF.CODIF, ") + QLatin1String(tipoDocumento)
           + QStringLiteral(" AS TIPODOCUMENTOSOCIO, ") + QLatin1String(documento)
           + QStringLiteral(" AS NRODOCUMENTOSOCIO, S.CARGOSOCIO AS TIPOPARTICIPACAO "
                            "FROM DESFOR_SOCIOS S JOIN DESFOR DF ON DF.PK_DESFOR = S.FK_CODIF_SOCIO "
                            "WHERE S.FK_CODIF = :PK_DESFOR")
           + TModuloGerador::SQL_Da_Base({"S", "DF"}) + QStringLiteral(" ORDER BY 1, 4");
}

void Gravar_Socio(TModuloGerador& dm, const THabilitado& h, TClientDataSet& socio)
{
    // A copy, so that the company's values stay as they were for its next partner. It brings the
    // process and the company's document, which record 11 repeats; the values k11 doesn't list are
    // left out of the line.
    TValores v = h.v;
    v.registro = QStringLiteral("11");
    v.tipoDocumentoSocio = campo(socio, "TIPODOCUMENTOSOCIO");
    v.documentoSocio = Somente_Numeros(campo(socio, "NRODOCUMENTOSOCIO"));
    v.participacao = campo(socio, "TIPOPARTICIPACAO");
    dm.Gravar_Linha(Formata_Registro(k11(), v), true);
    // One more for each line written, as Registro20 also does; a record written without it would
    // be missing from the count.
    ++dm.Contador;
}

// The row must carry the aliases of Sql_Certidoes and also the state registration, qualification
// date, attendance and waiver columns, which the caller's query supplies. The CVM pair is not read
// here but in Empresa.
void Ler_Certidoes(TClientDataSet& cds, TValores& v)
{
    v.inscricaoEstadual = campo(cds, "NROINSCRICAOESTADUAL");
    v.uf = campo(cds, "UFINSCRICAOESTADUAL");
    v.nroInss = campo(cds, "NROCERTIDAOREGULINSS");
    v.emissaoInss = data(cds, "DTEMISSAOCERTIDAOREGULINSS");
    v.validadeInss = data(cds, "DTVALIDADECERTIDAOREGULINSS");
    v.nroFgts = campo(cds, "NROCERTIDAOREGULFGTS");
    v.emissaoFgts = data(cds, "DTEMISSAOCERTIDAOREGULFGTS");
    v.validadeFgts = data(cds, "DTVALIDADECERTIDAOREGULFGTS");
    v.nroCndt = campo(cds, "NROCNDT");
    v.emissaoCndt = data(cds, "DTEMISSAOCNDT");
    v.validadeCndt = data(cds, "DTVALIDADECNDT");
    v.dataHabilitacao = data(cds, "DTHABILITACAO");
    v.presenca = campo(cds, "PRESENCALICITANTES");
    v.renuncia = campo(cds, "RENUNCIARECURSO");
}

// Each certificate field left blank is warned of.
void Verificar_Certidoes(TModuloGerador& dm, const THabilitado& h)
{
    const TValores& v = h.v;
    const QString inss = QStringLiteral("CERTIDÃO DE REGULARIDADE DO INSS");
    const QString fgts = QStringLiteral("CERTIDÃO DE REGULARIDADE DO FGTS");
    const QString cndt = QStringLiteral("CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS");
    // Pointers to the values in `h`, each with its legend, so nothing is copied; the list is used
    // only while `h` is alive. A certificate field added to TValores needs a pair here to be
    // checked.
    const std::pair<const QString*, QString> campos[] = {
        {&v.nroInss, QStringLiteral("NÚMERO DA ") + inss},   {&v.emissaoInss, QStringLiteral("DATA DE EMISSÃO DA ") + inss},
        {&v.validadeInss, QStringLiteral("DATA DE VALIDADE DA ") + inss},
        {&v.nroFgts, QStringLiteral("NÚMERO DA ") + fgts},   {&v.emissaoFgts, QStringLiteral("DATA DE EMISSÃO DA ") + fgts},
        {&v.validadeFgts, QStringLiteral("DATA DE VALIDADE DA ") + fgts},
        {&v.nroCndt, QStringLiteral("NÚMERO DA ") + cndt},   {&v.emissaoCndt, QStringLiteral("DATA DE EMISSÃO DA ") + cndt},
        {&v.validadeCndt, QStringLiteral("DATA DE VALIDADE DA ") + cndt},
    };
    // Each blank field gets a warning of its own, so a supplier with no certificate at all gets
    // nine. Dates are only checked for being filled, not against the period or each other.
    for (const auto& [valor, legenda] : campos)
        if (Texto_Em_Branco(*valor))
            erro(dm, legenda,
                 QStringLiteral("NÃO INFORMADO. Fornecedor CÓDIGO: ") + h.codif + QStringLiteral(", CNPJ: ")
                     + h.nroDocumento,
                 QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> CERTIDÃO DE REGISTRO CADASTRAL "
                                "DO FORNECEDOR"),
                 true);
}

// The credentialing, every value empty: each one the court needs logged.
void Registro20(TModuloGerador& dm)
{
    // These six errors are logged on each call, with no test, since the record below has no
    // values. The legends are plain char literals with accents, hence fromUtf8.
    for (const char* legenda :
         {"(20) EXERCÍCIO EM QUE FOI INSTAURADO O PROCEDIMENTO DE LICITAÇÃO", "(20) NÚMERO DO PROCESSO LICITATÓRIO",
          "(20) TIPO DO DOCUMENTO", "(20) NÚMERO DO DOCUMENTO", "(20) DATA DO CREDENCIAMENTO", "(20) CÓDIGO DO ITEM"})
        erro(dm, QString::fromUtf8(legenda), QStringLiteral("NÃO INFORMADO."), QString());
    // Only the record type is set; the other fields keep the defaults of TValores, and the line is
    // written in spite of the errors above.
    dm.Gravar_Linha(Formata_Registro(k20(), {.registro = QStringLiteral("20")}), true);
    ++dm.Contador;
}

} // namespace HabilitacaoAM
