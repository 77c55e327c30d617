/*
 * Writes records 10 and 11 of the monthly HABLIC file, one supplier at a time. Gerar opens the
 * file, runs the query that Sql builds and, for each row, has Ler work out a THabilitado, which
 * registro10 and registro11 then check and write. CdsAux must stay on the supplier's row through
 * all of this, because the helpers read further columns straight from it; the partners go through
 * CdsAux2. What differs between years comes in through TAno. dm.Contador, raised with each record,
 * decides at the end whether the mark of an empty file is written.
 */
#include "generators/common/arquivos/AM/HABLIC/HabilitacaoMes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloEdital.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/FuncoesTexto.h"

namespace HabilitacaoMes {

namespace HabilitacaoMes_ {

using CamposCds::campo;
using CamposCds::data;
namespace H = HabilitacaoLicitacao;

// A CODTIP outside these three gives null, not 3.
const char* const kTipoDocumento = "CASE %1.CODTIP WHEN '02' THEN 1 WHEN '01' THEN 2 WHEN '03' THEN 3 END";
// Kinds 1 and 2 carry their own document; otherwise the supplier's code takes its place, cast to
// text so that both branches fit one column. A supplier '03' of code 57 gets the document '57'.
const char* const kDocumento =
    "CASE WHEN %1.CODTIP IN ('02', '01') THEN %1.INSMF ELSE CAST(%1.CODIF AS VARCHAR(20)) END";

// A single arg() replaces every %1, so the alias reaches all three places where kDocumento has it.
QString De(const char* expressao, const char* alias)
{
    return QString::fromLatin1(expressao).arg(QLatin1String(alias));
}

// Winning final results of the entity's processes of the month over CADLIC
// `alias` (`juncoes` after its own).
QString Vencedoras(const TAno& ano, const char* alias, const char* juncoes = "")
{
    // The alias also names the joined CADLICITACAO: 'V' brings 'LV', which keeps the subquery's
    // tables apart from the outer CL and LIC. The text already ends its fixed part with AND, so
    // ano.processos must return a condition without a leading one, and the caller may still append
    // conditions before closing the parenthesis.
    const QString a = QLatin1String(alias);
    return QStringLiteral("FROM CADPRO_FINAL F JOIN CADPRO_PROPOSTA P ON P.PK_CADPRO_PROPOSTA = F.FK_CADPRO_PROPOSTA "
                          "JOIN CADLIC %1 ON %1.NUMLIC = P.NUMLIC AND %1.DB = P.DB "
                          "JOIN CADLICITACAO L%1 ON L%1.FK_CADLIC = %1.PK_CADLIC %2"
                          "WHERE F.STATUS = 'C' AND %1.EMPRESA = :EMPRESA AND")
               .arg(a, QLatin1String(juncoes))
           + ano.processos(a) + TModuloGerador::SQL_Da_Base({"F", "P"});
}

// The first certificate of a kind of the supplier, by its number.
QString Certidao(const char* coluna, const QString& condicao, const char* nome)
{
    // Each column is a subquery of its own. Number, issue and validity of one kind belong together
    // only because they share the condition and the order by DOCNUMCRC, so a change to either must
    // reach all of them. The text ends in a comma, hence another column has to follow it in the
    // select list.
    return QStringLiteral("(SELECT FIRST 1 CR.%1 FROM DESFORCRC CR WHERE CR.FK_DESFOR = DF.PK_DESFOR AND %2")
               .arg(QLatin1String(coluna), condicao)
           + TModuloGerador::SQL_Da_Base({"CR"}) + QStringLiteral(" ORDER BY CR.DOCNUMCRC) AS ") + QLatin1String(nome)
           + QStringLiteral(", ");
}

// The suppliers of the processes of the month with a winning proposal that
// are among the accepted winners of that process, one row per process,
// supplier and registration of its partners, by process and supplier.
QString Sql(const TAno& ano)
{
    // The CVM registration is found by the certificate's description, the other certificates by
    // their TIPOCERT_TCE.
    QString certidoes = Certidao("DATAEMICRC", QStringLiteral("CR.DESCCERTIDAO LIKE '%(CVM)%'"), "DATAREGISTROCVM")
                        + Certidao("DOCNUMCRC", QStringLiteral("CR.DESCCERTIDAO LIKE '%(CVM)%'"), "NROREGISTROCVM");
    // Kind as a quoted SQL literal, then the column names for number, issue and validity. Three
    // kinds of three columns and the CVM pair make eleven subqueries.
    const char* const tipos[][4] = {
        {"'01'", "NROCERTIDAOREGULINSS", "DTEMISSAOCERTIDAOREGULINSS", "DTVALIDADECERTIDAOREGULINSS"},
        {"'02'", "NROCERTIDAOREGULFGTS", "DTEMISSAOCERTIDAOREGULFGTS", "DTVALIDADECERTIDAOREGULFGTS"},
        {"'03'", "NROCNDT", "DTEMISSAOCNDT", "DTVALIDADECNDT"}};
    for (const auto& t : tipos) {
        const QString condicao = QStringLiteral("CR.TIPOCERT_TCE = ") + QLatin1String(t[0]);
        certidoes += Certidao("DOCNUMCRC", condicao, t[1]) + Certidao("DATAEMICRC", condicao, t[2])
                     + Certidao("DATAFIM", condicao, t[3]);
    }
    // The left join multiplies a supplier by its partners and DISTINCT folds them again: two
    // partners with the same date and number give one row, two with different registrations give
    // two rows, each with its own record 10. The base condition on S stands in the ON clause, so
    // that a supplier without partners keeps its row. In the second winners' subquery a null or
    // empty ACEITO counts as accepted and only 'F' rejects. The aliases V and W keep both
    // subqueries apart from CL, to which W is tied.
    return QStringLiteral("SELECT DISTINCT CL.PK_CADLIC, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
                          "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                          "CL.UNIDADE_TCE AS UNIDRESP, EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, ")
           + De(kTipoDocumento, "DF") + QStringLiteral(" AS TIPODOCUMENTO, ") + De(kDocumento, "DF")
           + QStringLiteral(" AS NRODOCUMENTO, DF.CODIF, DF.PK_DESFOR, SUBSTRING(DF.OBSER FROM 1 FOR 2000) "
                            "AS OBSERVACOES, DF.INEST AS NROINSCRICAOESTADUAL, DF.UF AS UFINSCRICAOESTADUAL, "
                            "S.DT_JUNTACOMER AS DATAREGISTRO, S.NUMREGISTRO AS NROREGISTRO, ")
           + certidoes
           + QStringLiteral("CAST(CL.DTENV AS DATE) AS DTHABILITACAO, CL.ART109_GAVRO AS PRESENCALICITANTES, "
                            "CL.RENUN_PRAZO_RECUR_HAB_GAVRO AS RENUNCIARECURSO "
                            "FROM CADLICITACAO LIC JOIN CADLIC CL ON CL.PK_CADLIC = LIC.FK_CADLIC "
                            "JOIN PROLIC PR ON PR.FK_CADLIC = LIC.FK_CADLIC "
                            "JOIN DESFOR DF ON DF.PK_DESFOR = PR.FK_DESFOR "
                            "LEFT JOIN DESFOR_SOCIOS S ON S.FK_CODIF = DF.PK_DESFOR")
           + TModuloGerador::SQL_Da_Base({"S"})
           + QStringLiteral(" WHERE CL.EMPRESA = :EMPRESA AND EXISTS (SELECT 1 FROM CADLIC_SESSAO CS "
                            "WHERE CS.FK_CADLIC = CL.PK_CADLIC")
           + TModuloGerador::SQL_Da_Base({"CS"}) + QStringLiteral(")")
           + TModuloGerador::SQL_Da_Base({"LIC", "CL", "PR", "DF"})
           + QStringLiteral(" AND CL.PK_CADLIC IN (SELECT V.PK_CADLIC ") + Vencedoras(ano, "V")
           + QStringLiteral(") AND PR.FK_DESFOR IN (SELECT PS.FK_DESFOR ")
           + Vencedoras(ano, "W",
                        "JOIN PROLICS PS ON PS.PK_PROLICS = P.FK_PROLICS "
                        "JOIN CADPRO_STATUS STAT ON STAT.FK_CADLIC_SESSAO = PS.FK_CADLIC_SESSAO ")
           // Accepted in the supplier's own process, not in any of the month.
           + QStringLiteral("AND COALESCE(NULLIF(STAT.ACEITO, ''), 'X') <> 'F' AND W.PK_CADLIC = CL.PK_CADLIC) AND")
           + TModuloEdital::SQL_Modalidades_Por_Texto() + QStringLiteral(" ORDER BY CL.PK_CADLIC, DF.CODIF, DATAREGISTRO, NROREGISTRO");
}

// A company's partners (:PK_DESFOR), each with its own supplier row.
QString Sql_Socios()
{
    // The inner join leaves out a partner without a supplier row of his own. DISTINCT keeps one
    // row for each code, document and participation, so a partner entered with two participations
    // comes twice, ordered by the participation.
    return QStringLiteral("SELECT DISTINCT DF.CODIF, ") + De(kTipoDocumento, "DF")
           + QStringLiteral(" AS TIPODOCUMENTOSOCIO, ") + De(kDocumento, "DF")
           + QStringLiteral(" AS NRODOCUMENTOSOCIO, S.CARGOSOCIO AS TIPOPARTICIPACAO "
                            "FROM DESFOR_SOCIOS S JOIN DESFOR DF ON DF.PK_DESFOR = S.FK_CODIF_SOCIO "
                            "WHERE S.FK_CODIF = :PK_DESFOR")
           + TModuloGerador::SQL_Da_Base({"S", "DF"}) + QStringLiteral(" ORDER BY 1, 4");
}

const TTabela& Registro10_()
{
    // Static, because TAno keeps pointers to the table, which must outlive the call. Each row ties
    // a column to the TValores member it reads, and a year's variant picks its field by `nome`, so
    // renaming one here affects the years that alter it. The 2000 characters of objetoSocial match
    // the cut of OBSER in Sql.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "objetoSocial", .tipo = u"ST", .tamanho = 2000, .valor = Membro<&TValores::objetoSocial>},
        {.nome = "orgaoRespRegistro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&TValores::orgaoRegistro>},
        {.nome = "dataRegistro", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataRegistro>},
        {.nome = "nroRegistro", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TValores::nroRegistro>},
        {.nome = "dataRegistroCVM", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataRegistroCVM>},
        {.nome = "nroRegistroCVM", .tipo = u"ST", .tamanho = 20, .valor = Membro<&TValores::nroRegistroCVM>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::uf>},
        {.nome = "nroCertidaoRegularidadeINSS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoRegularidadeINSS",
         .tipo = u"DS",
         .tamanho = 8,
         .valor = Membro<&TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoRegularidadeINSS",
         .tipo = u"DS",
         .tamanho = 8,
         .valor = Membro<&TValores::validadeInss>},
        {.nome = "nroCertidaoRegularidadeFGTS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoRegularidadeFGTS",
         .tipo = u"DS",
         .tamanho = 8,
         .valor = Membro<&TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoRegularidadeFGTS",
         .tipo = u"DS",
         .tamanho = 8,
         .valor = Membro<&TValores::validadeFgts>},
        {.nome = "nroCNDT", .tipo = u"ST", .tamanho = 30, .valor = Membro<&TValores::nroCndt>},
        {.nome = "dtEmissaoCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::emissaoCndt>},
        {.nome = "dtValidadeCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::validadeCndt>},
        {.nome = "dtHabilitacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&TValores::dataHabilitacao>},
        {.nome = "presencaLicitantes", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::renuncia>},
    };
    return t;
}

const TTabela& Registro11_()
{
    // The first seven fields repeat those of record 10, so that a partner's line can be matched to
    // its company; the last three are the partner's.
    static const TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documento>},
        {.nome = "tipoDocumentoSocio", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::tipoDocumentoSocio>},
        {.nome = "nroDocumentoSocio", .tipo = u"ST", .tamanho = 14, .valor = Membro<&TValores::documentoSocio>},
        {.nome = "tipoParticipacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TValores::participacao>},
    };
    return t;
}

// A company's registry, registration and social object.
void Empresa(TModuloGerador& dm, THabilitado& h)
{
    // The four registration fields are filled before Ler_Empresa, which receives them in `h`. The
    // copies into h.v are made after it, so the record shows the fields as that call leaves them;
    // objetoSocial is not filled here before the call.
    TClientDataSet& cds = dm.CdsAux;
    h.dataRegistro = data(cds, "DATAREGISTRO");
    h.nroRegistro = campo(cds, "NROREGISTRO");
    h.dataRegistroCVM = data(cds, "DATAREGISTROCVM");
    h.nroRegistroCVM = campo(cds, "NROREGISTROCVM");
    H::Ler_Empresa(dm, h);
    h.v.orgaoRegistro = QStringLiteral("1");
    h.v.objetoSocial = h.objetoSocial;
    h.v.dataRegistro = h.dataRegistro;
    h.v.nroRegistro = h.nroRegistro;
    h.v.dataRegistroCVM = h.dataRegistroCVM;
    h.v.nroRegistroCVM = h.nroRegistroCVM;
}

// Works on the current row of CdsAux and does not move it.
THabilitado Ler(TModuloGerador& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    THabilitado h;
    h.codif = campo(cds, "CODIF");
    h.nroDocumento = campo(cds, "NRODOCUMENTO");
    // Kept in `h` for Verificar_Socio_Vencedor, which skips the partners' checks of a company that
    // did not win.
    h.vencedor = HabilitacaoLicitacao::Vencedor(dm);
    const TModuloGerador::TResponsavelEdital r =
        dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), campo(cds, "EXERCICIOHOMOLOGACAO"));
    h.v.orgao = r.orgao;
    h.v.unidade = r.unidade;
    // Trimmed because juridica() compares with exactly "2": a padded "2 " would lose the company's
    // fields and its records 11.
    h.v.tipoDocumento = campo(cds, "TIPODOCUMENTO").trimmed();
    // The record takes digits only, so "12.345.678/0001-90" becomes "12345678000190", the 14
    // characters of the column. h.nroDocumento keeps the stored form.
    h.v.documento = Somente_Numeros(h.nroDocumento);
    // For a bidder that is not a company the object, registration and CVM fields of h.v stay as
    // they were built, empty.
    if (h.juridica())
        Empresa(dm, h);
    h.v.presenca = campo(cds, "PRESENCALICITANTES");
    h.v.renuncia = campo(cds, "RENUNCIARECURSO");
    return h;
}

void registro10(TModuloGerador& dm, const TAno& ano, const THabilitado& h)
{
    // The year's check is optional, and calling an empty std::function would throw.
    if (ano.verificacao10)
        ano.verificacao10(dm, h);
    dm.Gravar_Linha(Formata_Registro(*ano.registro10, H::Valores10(dm.CdsAux, h.v)), true);
    ++dm.Contador;
}

void registro11(TModuloGerador& dm, TListasRemessa& listas, const TAno& ano, const THabilitado& h)
{
    // A second dataset, since CdsAux still supplies the company's key and the fields that
    // Valores11 takes from it.
    TClientDataSet& socio = dm.CdsAux2;
    dm.Abrir_Consulta(Sql_Socios(), socio,
                      {{QStringLiteral("PK_DESFOR"), dm.CdsAux.FieldByName(QStringLiteral("PK_DESFOR")).Value()}});
    // Counted once before the loop, so that every partner's check knows how many the company has.
    const int socios = socio.RecordCount();
    for (socio.First(); !socio.Eof(); socio.Next()) {
        // Called without a test, unlike verificacao10: a year may replace the default check but
        // must not leave it empty.
        ano.verificarSocio(dm, h, socio, socios);
        listas.Adicionar_Fornecedor_Remessa(campo(socio, "CODIF"));
        dm.Gravar_Linha(Formata_Registro(*ano.registro11, H::Valores11(dm.CdsAux, socio, h.v)), true);
        ++dm.Contador;
    }
    socio.Close();
}

} // namespace HabilitacaoMes_

const TTabela& Registro10() { return HabilitacaoMes_::Registro10_(); }
const TTabela& Registro11() { return HabilitacaoMes_::Registro11_(); }

QString Pregao_Primeira_Adjudicacao(const QString& alias)
{
    // Other modalities pass whatever their SUBEM; an auction passes only from SUBEM 1 on, and a
    // null one fails. The parentheses keep the OR from taking in the neighbouring conditions. As
    // it begins with AND, a year has to append it to its own condition, not pass it alone as
    // `processos`.
    return QStringLiteral("AND (%1.LICIT NOT STARTING WITH 'PREGÃO' OR F.SUBEM >= 1) ").arg(alias);
}

void Verificar_Socio_Vencedor(TModuloGerador& dm, const THabilitado& h, TClientDataSet& socio, int socios)
{
    if (h.vencedor)
        HabilitacaoLicitacao::Verificar_Socio(dm, h, socio, socios);
}

std::vector<TTabelaRegistro> Descrever(const TAno& ano)
{
    // The leading :: is needed, as this namespace's own Descrever hides the global template.
    return ::Descrever<TValores>(QStringLiteral("HABLIC"), {{"10", ano.registro10}, {"11", ano.registro11}});
}

void Gerar(TModuloGerador& dm, TListasRemessa& listas, const TAno& ano)
{
    using namespace HabilitacaoMes_;
    // Nothing has been opened at this point, so there is nothing to close.
    if (!dm.Abrir_Arquivo())
        return;
    {
        // Lives until the end of this block and so covers the queries of suppliers, partners and
        // records 20, and is gone before the file is closed.
        const TModuloGerador::TBasesAnteriores bases(dm);
        dm.Contador = 0;
        dm.Abrir_Consulta(Sql(ano), dm.CdsAux, dm.Valores_Licitacoes_Mes());
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
        while (!dm.CdsAux.Eof()) {
            listas.Adicionar_Fornecedor_Remessa(campo(dm.CdsAux, "CODIF"));
            const THabilitado h = Ler(dm);
            registro10(dm, ano, h);
            if (h.juridica())
                registro11(dm, listas, ano, h);
            // The only step here that moves CdsAux on; without it the loop would not end.
            dm.Proximo_Registro();
        }
        // Before the count is tested, so that a month with records 20 alone is not marked as
        // empty.
        if (ano.registros20)
            ano.registros20(dm);
        if (dm.Contador < 1)
            dm.Gravar_Arquivo_Vazio();
    }
    dm.Fechar_Arquivo();
}

} // namespace HabilitacaoMes
