/*
 * Reads the entity and its responsible persons for the monthly ORGAO file and hands each, as a
 * plain record, to the callbacks of the year's writer, which lay out the lines. Gravar walks the
 * entity's row in CdsAux: it checks the advisory, calls the record 10 callback, then opens the
 * persons in CdsAux2 and calls the record 11 callback once per person. Missing data is logged
 * through Gravar_Log and does not stop the walk. Writers that read their entity themselves enter
 * at Gravar_Responsaveis or Percorrer_Responsaveis. The Verificar functions, the Valores helpers
 * and the field tables are for those writers to use when they build their lines.
 */
#include "generators/common/arquivos/AM/ORGAO/ResponsaveisOrgao.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "platform/os/VersaoPrograma.h"

#include <QStringList>

namespace ResponsaveisOrgao_ {

using namespace ResponsaveisOrgao;
using CamposCds::campo;

using TipoResponsavel = TTipoResponsavel;

// UTF-8 texts: the court's captions keep their accents.
const TipoResponsavel kTipos[] = {
    {"GESTOR", "01", "RESPONSÁVEL GESTOR"},
    {"CONTADOR", "02", "RESPONSÁVEL CONTADOR"},
    {"CONTROLE INTERNO", "03", "RESPONSÁVEL CONTROLE INTERNO"},
    {"ORDENADOR", "04", "RESPONSÁVEL ORDENADOR"},
    {"TESOUREIRO", "05", "TESOUREIRO"},
    {"RESP. ORÇAMENTO MUNIC.", "06", "RESP. ORÇAMENTO MUNIC."},
};

// Returns a pointer into the caller's span, so it is good only as long as that table lives. The
// match is exact, accents and case included, and the first entry wins.
const TipoResponsavel* tipoDe(std::span<const TipoResponsavel> tipos, const QString& tipo)
{
    for (const TipoResponsavel& t : tipos)
        if (tipo == QString::fromUtf8(t.tipo))
            return &t;
    return nullptr;
}

QString naoInformado() { return QStringLiteral("NÃO INFORMADO."); }

// The entity's row of CdsAux, its advisory's fields checked.
TEntidade lerEntidade(TModuloGerador& dm, const QString& cnpjSoftware, const QString& versao)
{
    // The entity is copied out of CdsAux before any check, so the checks work on the copy and
    // leave the dataset where it stands.
    TEntidade e = Entidade_Do_Registro(dm, cnpjSoftware, versao);
    const QString resolver = Resolver_Entidade(e);
    Verificar_Assessoria(dm, e);
    // A declared advisory whose supplier is not found comes out of the LEFT JOIN with both type
    // and number null, so the flag "1" then logs two messages, this one and the next. With a blank
    // flag only Verificar_Assessoria logs, and with any other flag none of the three does.
    if (e.assessoria.trimmed() == QLatin1String("1") && e.tpDocAssessoria.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("TIPO DE DOCUMENTO DA ASSESSORIA CONTÁBIL"), naoInformado(), resolver, false});
    if (e.assessoria.trimmed() == QLatin1String("1") && e.nroDocAssessoria.isEmpty())
        dm.Gravar_Log({QStringLiteral("NÚMERO DO DOCUMENTO DA ASSESSORIA CONTÁBIL"), naoInformado(), resolver, false});
    return e;
}

// The person of type `t` in CdsAux2's current row.
TResponsavel lerResponsavel(TModuloGerador& dm, const TipoResponsavel& t, const QDate& inicioMes,
                            const QDate& fimMes, const QString& resolver)
{
    // Everything is copied by value from the current row, so the result stays usable after CdsAux2
    // moves on or closes.
    TClientDataSet& cds = dm.CdsAux2;
    TResponsavel r;
    r.codigo = QString::fromLatin1(t.codigo);
    r.legenda = QString::fromUtf8(t.legenda);
    // Both flags follow the code of the table given, not TIPO_RELAT. A year that passes its own
    // types must keep "02" for the contador and "04" to "06" for those with a position, or the CRC
    // or the position drops out of both the checks and the line.
    r.contador = r.codigo == QLatin1String("02");
    r.comCargo = r.codigo == QLatin1String("04") || r.codigo == QLatin1String("05") || r.codigo == QLatin1String("06");
    r.cpfGravado = campo(cds, "CPF");
    // The CPF is kept twice: digits only for the line and the lookup, and as recorded for the
    // message that names it to the user.
    r.cpf = Somente_Numeros(r.cpfGravado);
    r.crc = campo(cds, "CRC");
    r.ufCrc = campo(cds, "UF_CRC");
    r.cargo = campo(cds, "CARGO");
    r.email = campo(cds, "EMAIL");
    // Area code and number are joined first and then stripped, so "(31)" and "3333-4444" give
    // "3133334444".
    r.fone = Somente_Numeros(campo(cds, "DDDFONE") + campo(cds, "FONE"));
    r.rg = Somente_Numeros(campo(cds, "RG").left(10));
    r.orgaoExp = campo(cds, "ORGAO_EXP").left(10);
    // The term is cut to the month: the later of the month's first day and DATA_INICIO, the
    // earlier of its last day and DATA_FIM. For March 2024, a term from 10/01/2020 to 20/03/2024
    // becomes 01/03/2024 to 20/03/2024. A date that is not valid leaves the month's own bound,
    // which is how an open term ends on the 31st.
    r.inicio = inicioMes;
    const QDate dataInicio = cds.FieldByName(QStringLiteral("DATA_INICIO")).AsDate();
    if (dataInicio.isValid() && dataInicio > r.inicio)
        r.inicio = dataInicio;
    r.fim = fimMes;
    const QDate dataFim = cds.FieldByName(QStringLiteral("DATA_FIM")).AsDate();
    if (dataFim.isValid() && dataFim < r.fim)
        r.fim = dataFim;
    r.resolver = resolver;
    return r;
}

// The entity's persons of the types given whose term began by the month and
// whose end meets `fim`, into CdsAux2; the types bound one by one.
void abrirResponsaveis(TModuloGerador& dm, const TEntidade& e, int mes, int ano,
                       std::span<const TipoResponsavel> tipos, const QString& fim)
{
    // The names bound here are the ones `fim` may use: :EMPRESA, :MES, :ANO and the :TIPO
    // parameters.
    TModuloGerador::TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(e.empresa.toInt()))},
                                     {QStringLiteral("MES"), Variant(qint64(mes))},
                                     {QStringLiteral("ANO"), Variant(qint64(ano))}};
    QStringList parametros;
    // One numbered parameter per type, so two types give ":TIPO1, :TIPO2" in the IN list. `tipos`
    // must hold at least one entry, since an empty IN list is not valid SQL.
    for (size_t i = 0; i < tipos.size(); ++i) {
        parametros << QStringLiteral(":TIPO%1").arg(i + 1);
        valores.emplace_back(QStringLiteral("TIPO%1").arg(i + 1), Variant(QString::fromUtf8(tipos[i].tipo)));
    }
    // DISTINCT folds rows equal in all the selected columns into one record 11; the same person
    // with two different terms still gives two. `fim` is joined by AND as it stands, so a
    // condition with an OR must bring its own outer parentheses, or the OR would let in persons of
    // other entities and types. A null DATA_INICIO meets neither branch and leaves the person out.
    dm.Abrir_Consulta(QStringLiteral("SELECT DISTINCT r.TIPO_RELAT, r.CPF, r.CRC, r.UF_CRC, r.CARGO, r.DATA_INICIO, "
                                     "r.DATA_FIM, r.EMAIL, r.DDDFONE, r.FONE, r.RG, r.ORGAO_EXP "
                                     "FROM RESPONSAVEIS r "
                                     "WHERE r.EMPRESA = :EMPRESA "
                                     "AND r.TIPO_RELAT IN (")
                          + parametros.join(QStringLiteral(", "))
                          + QStringLiteral(") "
                                     "AND ((EXTRACT(MONTH FROM r.DATA_INICIO) <= :MES "
                                     "AND EXTRACT(YEAR FROM r.DATA_INICIO) = :ANO) "
                                     "OR EXTRACT(YEAR FROM r.DATA_INICIO) < :ANO) "
                                     "AND ")
                          + fim + TModuloGerador::SQL_Da_Base(QStringLiteral("r")),
                      dm.CdsAux2, valores);
}

} // namespace ResponsaveisOrgao_

namespace ResponsaveisOrgao {

using namespace ResponsaveisOrgao_;

// Needs CdsAux open on the entity's row, with the columns named as both ORGAO queries name them.
// Code and type of the body come from the module, not from the row.
TEntidade Entidade_Do_Registro(TModuloGerador& dm, const QString& cnpjSoftware, const QString& versao)
{
    TClientDataSet& cds = dm.CdsAux;
    TEntidade e;
    e.codigoSicom = dm.CodigoSicom;
    e.tipoOrgao = dm.tipoOrgao;
    e.empresa = campo(cds, "EMPRESA");
    e.nome = campo(cds, "NOME");
    e.cnpj = Somente_Numeros(campo(cds, "CGC"));
    e.assessoria = campo(cds, "ASSESSORIA_CONTABIL");
    // Without the flag "1" the document fields stay empty even when the join found a supplier, so
    // record 10 carries no document for an advisory that is not declared.
    if (e.assessoria.trimmed() == QLatin1String("1")) {
        e.tpDocAssessoria = campo(cds, "TPDOCASSESSORIA");
        e.nroDocAssessoria = Somente_Numeros(campo(cds, "NRODOCASSESSORIA"));
    }
    // The column is optional because not every entity query selects it; without it the name just
    // stays empty.
    if (cds.FindField(QLatin1StringView("NOMEASSESSORIAESTRANGEIRO")))
        e.nomeAssessoriaEstrangeiro = campo(cds, "NOMEASSESSORIAESTRANGEIRO");
    // Read whatever the flag says, unlike the document fields above.
    e.codifAssessoria = campo(cds, "CODIFASSESSORIA");
    e.cnpjSoftware = cnpjSoftware;
    e.versao = versao;
    return e;
}

QString Resolver_Entidade(const TEntidade& e)
{
    return QStringLiteral("INFORMAR EM CONFIGURAÇÕES - ENTIDADES - ABA DADOS DA ENTIDADE. ENTIDADE:  ") + e.nome;
}

void Verificar_Assessoria(TModuloGerador& dm, const TEntidade& e)
{
    if (e.assessoria.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("ASSESSORIA CONTÁBIL"), naoInformado(), Resolver_Entidade(e), false});
}

std::span<const TTipoResponsavel> Tipos_Responsaveis()
{
    return kTipos;
}

// The callbacks run while CdsAux stands on the entity and CdsAux2 on the person, so they must not
// move or reopen either dataset.
void Gravar(TModuloGerador& dm, const std::function<void(const TEntidade&)>& registro10,
            const std::function<void(const TResponsavel&)>& registro11, std::span<const TTipoResponsavel> tipos)
{
    // The supplier's CODTIP decides type and number together: '01' gives type 2 and '02' type 1,
    // both with INSMF, while '03' gives type 3 with the supplier's own code, cast to text so that
    // the CASE has one type, and also fills the foreign name. Any other CODTIP leaves type and
    // number null, which lerEntidade reports. The LEFT JOIN keeps an entity without an advisory
    // supplier, so its record 10 is still written.
    dm.Abrir_Consulta(QStringLiteral("SELECT te.EMPRESA, te.NOME, te.CGC, te.ASSESSORIA_CONTABIL, "
                                     "CASE f.codtip WHEN '01' THEN '2' WHEN '02' THEN '1' WHEN '03' THEN '3' END "
                                     "AS tpDocAssessoria, "
                                     "CASE f.codtip WHEN '01' THEN f.INSMF WHEN '02' THEN f.INSMF "
                                     "WHEN '03' THEN CAST(f.CODIF AS VARCHAR(18)) END AS nroDocAssessoria, "
"CASE f.codtip WHEN '03' THEN f.NOME END AS nomeAssessoriaEstrangeiro, "
                                     "f.CODIF AS codifAssessoria "
                                     "FROM TABEMPRESA te "
                                     "LEFT JOIN DESFOR f ON f.codif = te.codif_assess_contabil AND f.db = te.db "
                                     "WHERE te.EMPRESA = :EMPRESA")
                          + TModuloGerador::SQL_Da_Base(QStringLiteral("te")),
                      dm.CdsAux, {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    const QString cnpjSoftware = TModuloGerador::CNPJ_Fornecedor_Software();
    const QString versao = VersaoPrograma();
    while (!dm.CdsAux.Eof()) {
        const TEntidade e = lerEntidade(dm, cnpjSoftware, versao);
        registro10(e);

        // Comes after the record 10 callback so that the entity's line precedes those of its
        // persons.
        Gravar_Responsaveis(dm, e, registro11, tipos, SQL_Fim_No_Mes_Ou_Depois());
        dm.Proximo_Registro();
    }
}

QString SQL_Fim_No_Mes_Ou_Depois()
{
    // For March 2024, a term ended on 05/03/2024 passes by the first branch and one ending on
    // 31/01/2025 by the second, though its month is below 3; one ended in February 2024 fails
    // both. The outer parentheses let the text be joined to other conditions by AND.
    return QStringLiteral("((EXTRACT(MONTH FROM r.DATA_FIM) >= :MES AND EXTRACT(YEAR FROM r.DATA_FIM) = :ANO) "
                          "OR EXTRACT(YEAR FROM r.DATA_FIM) > :ANO)");
}

TPresentes Percorrer_Responsaveis(TModuloGerador& dm, const TEntidade& e,
                                  const std::function<void(const TResponsavel&)>& registro11,
                                  std::span<const TTipoResponsavel> tipos, const QString& fim)
{
    const int mes = dm.mesAtu.toInt();
    const int ano = dm.AnoAtu.toInt();
    const QDate inicioMes(ano, mes, 1);
    const QDate fimMes(ano, mes, ::Ultimo_Dia_Mes(mes, ano));
    abrirResponsaveis(dm, e, mes, ano, tipos, fim);
    TPresentes p;
    // Taken before the walk, because afterwards Eof is true whether or not there were persons.
    p.nenhum = dm.CdsAux2.Eof();
    const QString resolver = QStringLiteral("INFORMAR EM CONFIGURAÇÕES - RESPONSÁVEIS. ENTIDADE:  ") + e.nome;
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        const QString tipo = campo(dm.CdsAux2, "TIPO_RELAT");
        const TipoResponsavel* t = tipoDe(tipos, tipo);
        // The database may compare texts more loosely than tipoDe does; a row it let through
        // without an exact match gets no record 11 and sets no flag, yet `nenhum` is already
        // false.
        if (!t)
            continue;
        // The flags accumulate over the rows, so a later person of another type does not clear one
        // already found.
        p.contador |= tipo == QLatin1String("CONTADOR");
        p.controle |= tipo == QLatin1String("CONTROLE INTERNO");
        p.gestor |= tipo == QLatin1String("GESTOR");
        registro11(lerResponsavel(dm, *t, inicioMes, fimMes, resolver));
    }
    dm.CdsAux2.Close();
    return p;
}

QString Resolver_Responsaveis()
{
    return QStringLiteral("SICOM > Configurações > Responsáveis");
}

// Meant for when `nenhum` is false; otherwise all three messages would come out. A required type
// left out of `tipos` is not selected either, so it is reported as missing here. The ordenador and
// the other types are not required.
void Gravar_Tipos_Faltantes(TModuloGerador& dm, const TEntidade& e, const TPresentes& p)
{
    const QString naoCadastrado = QStringLiteral("NÃO FOI CADASTRADO. Empresa: ") + e.empresa;
    if (!p.contador)
        dm.Gravar_Log({QStringLiteral("RESPONSÁVEL CONTADOR"), naoCadastrado, Resolver_Responsaveis(), false});
    if (!p.controle)
        dm.Gravar_Log({QStringLiteral("RESPONSÁVEL CONTROLE INTERNO"), naoCadastrado, Resolver_Responsaveis(), false});
    if (!p.gestor)
        dm.Gravar_Log({QStringLiteral("RESPONSÁVEL GESTOR"), naoCadastrado, Resolver_Responsaveis(), false});
}

void Gravar_Sem_Responsavel_No_Mes(TModuloGerador& dm, const TEntidade& e)
{
    dm.Gravar_Log({QStringLiteral("Responsáveis"),
                   QStringLiteral("Nenhum Responsável foi cadastrado com vigência no mês ") + dm.mesAtu
                       + QStringLiteral(". Empresa: ") + e.empresa,
                   Resolver_Responsaveis(), false});
}

void Gravar_Responsaveis(TModuloGerador& dm, const TEntidade& e,
                         const std::function<void(const TResponsavel&)>& registro11,
                         std::span<const TTipoResponsavel> tipos, const QString& fim)
{
    const TPresentes p = Percorrer_Responsaveis(dm, e, registro11, tipos, fim);
    // The two outcomes exclude each other: an entity with nobody in force gets one message instead
    // of one per required type.
    if (p.nenhum)
        Gravar_Sem_Responsavel_No_Mes(dm, e);
    else
        Gravar_Tipos_Faltantes(dm, e, p);
}

// Each check logs on its own, so one person can give several messages. CRC and position are asked
// only of the types that write them: a gestor without a CRC logs nothing.
void Verificar_Documentos(TModuloGerador& dm, const TResponsavel& r, bool identidade)
{
    if (r.contador && r.crc.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("CRC DO ") + r.legenda, naoInformado(), r.resolver, false});
    if (r.contador && r.ufCrc.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("UF DO CRC DO ") + r.legenda, naoInformado(), r.resolver, false});
    if (r.comCargo && r.cargo.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("CARGO DO ") + r.legenda, naoInformado(), r.resolver, false});
    // The RG already holds digits only, so a text such as "ISENTO" arrives empty and counts as not
    // informed.
    if (identidade && r.rg.isEmpty())
        dm.Gravar_Log({QStringLiteral("RG DO ") + r.legenda, naoInformado(), r.resolver, false});
    if (identidade && r.orgaoExp.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("ORGÃO EMISSOR DO RG DO ") + r.legenda, naoInformado(), r.resolver, false});
    if (r.cpf.isEmpty())
        dm.Gravar_Log({QStringLiteral("CPF DO ") + r.legenda, naoInformado(), r.resolver, false});
}

void Verificar_Email(TModuloGerador& dm, const TResponsavel& r)
{
    if (r.email.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("EMAIL DO ") + r.legenda, naoInformado(), r.resolver, false});
}

void Verificar_Email_Cadastro(TModuloGerador& dm, const TResponsavel& r)
{
    Verificar_Email(dm, r);
    // The lookup uses the digits of the CPF, so audesp_numero has to hold it without punctuation
    // to match.
    Verificar_Cadastro(dm, r, QStringLiteral("SELECT INSMF FROM DESFOR WHERE audesp_numero = :CPF "), r.cpf);
}

// `cpf` is separate from the person's own so that a year can pass it in the form its column
// stores. The query must have the parameter :CPF, and only whether it returns a row matters.
void Verificar_Cadastro(TModuloGerador& dm, const TResponsavel& r, const QString& sql, const QString& cpf)
{
    // sqlBusca belongs to the module and is shared, so it is closed before its text changes and
    // closed again after use. The Eof test has to come before that second close.
    dm.sqlBusca.Close();
    dm.sqlBusca.setSQL(sql);
    dm.sqlBusca.ParamByName(QStringLiteral("CPF")).setValue(Variant(cpf));
    dm.sqlBusca.Open();
    const bool cadastrado = !dm.sqlBusca.Eof();
    dm.sqlBusca.Close();
    if (!cadastrado)
        dm.Gravar_Log({QStringLiteral("CPF do Responsável: ") + r.cpfGravado, QStringLiteral("CADASTRAR NO SISTEMA"),
                       QStringLiteral("INFORMAR EM: MÓDULO CONTAS - CADASTROS AUXILIARES - CAD. FORNECEDOR "), false});
}

// Blank for the other types even when their row has a CRC, so stray data of a gestor does not
// reach the line.
QString Valores::crc(const TResponsavel& r) { return r.contador ? r.crc.left(11) : QString(); }
QString Valores::ufCrc(const TResponsavel& r) { return r.contador ? r.ufCrc : QString(); }
QString Valores::cargo(const TResponsavel& r) { return r.comCargo ? r.cargo : QString(); }
// Day and month keep their leading zero: 5 March 2024 becomes "05032024", filling the field's
// eight positions.
QString Valores::dataInicio(const TResponsavel& r) { return r.inicio.toString(QStringLiteral("ddMMyyyy")); }
QString Valores::dataFim(const TResponsavel& r) { return r.fim.toString(QStringLiteral("ddMMyyyy")); }
QString Valores::email(const TResponsavel& r) { return r.email.left(50); }
// "3133334444" has ten digits and becomes "03133334444"; a number of 11 or more digits is returned
// uncut.
QString Valores::telefone(const TResponsavel& r) { return r.fone.size() < 11 ? Completa_Zeros(r.fone, 11) : r.fone; }

const TTabelaCampos<TEntidade>& Registro10()
{
    // The order of the entries is the order of the fields on the line. The table is built on the
    // first call and then shared, so callers hold a reference that stays good for the whole run.
    static const TTabelaCampos<TEntidade> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'0'>},
        {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TEntidade::codigoSicom>},
        {.nome = "tipoOrgao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TEntidade::tipoOrgao>},
        {.nome = "cnpjOrgao", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TEntidade::cnpj>},
        {.nome = "tipoDocumentoFornSoftware", .tipo = u"TF", .tamanho = 1, .valor = Fixo<u'2'>},
        {.nome = "nroDocumentoFornSoftware", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TEntidade::cnpjSoftware>},
        {.nome = "versaoSoftware", .tipo = u"ST", .tamanho = 50, .valor = Membro<&TEntidade::versao>},
        {.nome = "assessoriaContabil", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TEntidade::assessoria>},
        {.nome = "tipoDocAssessoria", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TEntidade::tpDocAssessoria>},
        {.nome = "nroDocAssessoria", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TEntidade::nroDocAssessoria>},
    };
    return t;
}

const TTabelaCampos<TResponsavel>& Registro11_Com_Identidade()
{
    namespace V = Valores;
    // The telephone must stay the last entry, because Registro11_Sem_Telefone drops whatever
    // stands there.
    static const TTabelaCampos<TResponsavel> t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "tipoResponsavel", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TResponsavel::codigo>},
        {.nome = "nroRG", .tipo = u"ST", .tamanho = 10, .valor = Membro<&TResponsavel::rg>},
        {.nome = "orgaoEmissorRG", .tipo = u"ST", .tamanho = 10, .valor = Membro<&TResponsavel::orgaoExp>},
        {.nome = "nroCPF", .tipo = u"ST", .tamanho = 11, .valor = Membro<&TResponsavel::cpf>},
        {.nome = "crcContador", .tipo = u"ST", .tamanho = 11, .valor = V::crc},
        {.nome = "ufCrcContador", .tipo = u"ST", .tamanho = 2, .valor = V::ufCrc},
        {.nome = "cargoOrdDespDeleg", .tipo = u"ST", .tamanho = 50, .valor = V::cargo},
        {.nome = "dtInicio", .tipo = u"ST", .tamanho = 8, .valor = V::dataInicio},
        {.nome = "dtFinal", .tipo = u"ST", .tamanho = 8, .valor = V::dataFim},
        {.nome = "email", .tipo = u"ST", .tamanho = 50, .valor = V::email},
        {.nome = "telefone", .tipo = u"ST", .tamanho = 11, .valor = V::telefone},
    };
    return t;
}

const TTabelaCampos<TResponsavel>& Registro11_Sem_Telefone()
{
    // Copies the first 11 of the 12 fields, so any change to the common fields reaches both
    // layouts. A field added after the telephone would be the one dropped, and the telephone would
    // stay.
    static const TTabelaCampos<TResponsavel> t(Registro11_Com_Identidade().begin(),
                                               Registro11_Com_Identidade().end() - 1);
    return t;
}

} // namespace ResponsaveisOrgao
