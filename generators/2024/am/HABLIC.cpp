// 5.15 HABLIC: the suppliers taking part in the month's processes with a
// winning proposal, with their registration and certificates (10), the
// members of a company's partnership (11) and the reserved record (20).
// Unlike 2025: the processes of the month, the body from the year of
// ratification, the social object checked before the observations fill it,
// and the cited suppliers and partners go to the persons file. The fields:
// no registration kind and no consortium unit, body TF 2 (ST 2 in 20).
// Records: registro10 (the qualified supplier), registro11 (the partners).
#include "generators/2024/TdmGERA2024.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/2024/Registros2024.h"
#include "generators/common/arquivos/HabilitacaoLicitacao.h"

namespace HABLIC_2024_ {

using CamposCds::campo;
using CamposCds::data;

// Winning proposals of the entity's processes of the month over CADLIC
// `alias` (`juncoes` after its own), of the first award in a reverse auction.
QString Vencedoras(const char* alias, const char* juncoes = "")
{
    // With alias "V" the joined tables are called LV, MAV and MLV, so their names follow the alias
    // passed in. The two-value arg call replaces %1 and %2 in a single pass, which leaves the text
    // of `juncoes` unscanned for further markers.
    const QString a = QLatin1String(alias);
    // Returns the query from FROM onwards; the caller puts its own SELECT in front. For a PREGÃO
    // the COALESCE keeps the award numbered 1, preferring SUBEM_ORIGEM: NULL with SUBEM 1 stays,
    // while 2 with SUBEM 1 is dropped. Other modalities pass whatever the number, so SUBEM 3 stays
    // there.
    return QStringLiteral("FROM CADPRO_FINAL F JOIN CADPRO CP2 ON CP2.FK_CADPRO_FINAL = F.PK_CADPRO_FINAL "
                          "JOIN CADPRO_PROPOSTA P ON P.PK_CADPRO_PROPOSTA = F.FK_CADPRO_PROPOSTA "
                          "JOIN CADLIC %1 ON %1.NUMLIC = P.NUMLIC AND %1.DB = P.DB "
                          "JOIN CADLICITACAO L%1 ON L%1.FK_CADLIC = %1.PK_CADLIC "
                          "JOIN MODLICANO MA%1 ON MA%1.PK_MODLICANO = %1.FK_MODLICANO "
                          "JOIN MODLIC ML%1 ON ML%1.PK_MODLIC = MA%1.FK_MODLIC %2"
                          "WHERE F.STATUS = 'C' AND %1.EMPRESA = :EMPRESA AND")
               .arg(a, QLatin1String(juncoes))
           + TdmGERA2024::SQL_Licitacoes_Mes(a)
           + QStringLiteral("AND (ML%1.DESCMODLEI NOT STARTING WITH 'PREGÃO' "
                            "OR COALESCE(CP2.SUBEM_ORIGEM, CP2.SUBEM) = 1) ")
                 .arg(a)
           + TModuloGerador::SQL_Da_Base({"F", "CP2", "P"});
}

// The suppliers of the processes of the month with a winning proposal that
// are among the accepted winners of any process of the month, by process
// and supplier.
QString Sql()
{
    // The two subqueries are independent: V limits the processes, W limits the suppliers over all
    // processes of the month. A supplier accepted as winner in process A is therefore also listed
    // in process B if it took part there and B has a winning proposal of its own. Being IN tests,
    // they do not multiply rows when a supplier wins several items. An ACEITO that is NULL or
    // empty becomes 'X' and passes; just 'F' is refused. ORDER BY 2, 11 goes by column position,
    // so a change to the select list of SQL_Habilitados can change the sort.
    return TModuloGerador::SQL_Habilitados(
        "CAST(CL.DTENV AS DATE)", QStringLiteral(", EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO "),
        QStringLiteral(" AND CL.PK_CADLIC IN (SELECT V.PK_CADLIC ") + Vencedoras("V")
            + QStringLiteral(") AND PR.FK_DESFOR IN (SELECT PS.FK_DESFOR ")
            + Vencedoras("W", "JOIN PROLICS PS ON PS.PK_PROLICS = P.FK_PROLICS "
                              "JOIN CADPRO_STATUS STAT ON STAT.NUMLIC = F.NUMLIC AND STAT.DB = F.DB "
                              "JOIN CADLIC_SESSAO SES ON SES.PK_CADLIC_SESSAO = STAT.FK_CADLIC_SESSAO ")
            + QStringLiteral("AND COALESCE(NULLIF(STAT.ACEITO, ''), 'X') <> 'F') AND")
            + TdmGERA2024::SQL_Modalidades_Licitacao() + QStringLiteral(" ORDER BY 2, 11"));
}


// The working values of CdsAux's current supplier.
struct Habilitado : HabilitacaoLicitacao::TEmpresa {
    // orgaoRegistro stays empty unless the supplier is a company; presenca and renuncia stay empty
    // when LEILICITACAO is "1".
    QString tipoDocumento, orgaoRegistro, presenca, renuncia;
    // Body and unit answerable for the ratification, which Fornecedor copies into records 10 and
    // 11.
    TModuloGerador::TResponsavelEdital r;
    // Decides whether the registration data is read, the social object is sent and record 11 is
    // written. The comparison is exact, so it relies on Ler having trimmed the field.
    bool juridica() const { return tipoDocumento == QLatin1String("2"); }
};

// Reads the row CdsAux stands on and does not move it. The result holds for that row alone and has
// to be read again after each advance.
Habilitado Ler(TdmGERA2024& dm)
{
    TClientDataSet& cds = dm.CdsAux;
    Habilitado h;
    h.codif = campo(cds, "CODIF");
    h.nroDocumento = campo(cds, "NRODOCUMENTO");
    h.tipoDocumento = campo(cds, "TIPODOCUMENTO").trimmed();
    // Kept for registro11, where it decides whether the partners are checked.
    h.vencedor = HabilitacaoLicitacao::Vencedor(dm);
    // With LEILICITACAO "1" the attendance of the bidders and the waiver of appeal are sent empty,
    // even if the row has them. Any other value, blank included, sends them as read.
    const bool lei14133 = campo(cds, "LEILICITACAO").trimmed() == QLatin1String("1");
    h.presenca = lei14133 ? QString() : campo(cds, "PRESENCALICITANTES");
    h.renuncia = lei14133 ? QString() : campo(cds, "RENUNCIARECURSO");
    // The year is the one Sql extracts from DTHOM, not the year of the process; a process opened
    // in 2023 and ratified in 2024 looks up its responsible body with 2024. The query gives NULL
    // where DTHOM is NULL.
    h.r = dm.Responsavel_Homologacao(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"),
                                     campo(cds, "EXERCICIOHOMOLOGACAO"));
    // For any other document type the registration fields keep their defaults, and Fornecedor
    // passes them on like that.
    if (h.juridica()) {
        h.dataRegistro = data(cds, "DATAREGISTRO");
        h.nroRegistro = campo(cds, "NROREGISTRO");
        h.dataRegistroCVM = data(cds, "DATAREGISTROCVM");
        h.nroRegistroCVM = campo(cds, "NROREGISTROCVM");
        // Fixed for companies, not read from the query.
        h.orgaoRegistro = QStringLiteral("1");
        // objetoSocial is not set anywhere else in this function, so the value that Fornecedor
        // sends depends on this call. It comes after the registration data is in place.
        HabilitacaoLicitacao::Ler_Empresa(dm, h);
    }
    return h;
}

namespace H = HabilitacaoLicitacao;

// Layout of record 10. Fornecedor fills the body, unit, document and registration members; the
// others, such as the process, the certificates and the qualification date, have to come from
// Valores10, which also gets the dataset.
const H::TTabela& k10()
{
    // Built on the first call and alive until the program ends, so the reference stays valid and
    // Tabelas can be called while other files are still being initialised.
    static const H::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&H::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&H::TValores::processo>},
        {.nome = "tipoDocumento", .tipo = u"TF", .tamanho = 1, .valor = Membro<&H::TValores::tipoDocumento>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&H::TValores::documento>},
        {.nome = "objetoSocial", .tipo = u"ST", .tamanho = 2000, .valor = Membro<&H::TValores::objetoSocial>},
        {.nome = "orgaoRespRegistro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&H::TValores::orgaoRegistro>},
        {.nome = "dataRegistro", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::dataRegistro>},
        {.nome = "nroRegistro", .tipo = u"ST", .tamanho = 20, .valor = Membro<&H::TValores::nroRegistro>},
        {.nome = "dataRegistroCVM", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::dataRegistroCVM>},
        {.nome = "nroRegistroCVM", .tipo = u"ST", .tamanho = 20, .valor = Membro<&H::TValores::nroRegistroCVM>},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = Membro<&H::TValores::inscricaoEstadual>},
        {.nome = "ufInscricaoEstadual", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::uf>},
        {.nome = "nroCertidaoRegularidadeINSS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&H::TValores::nroInss>},
        {.nome = "dtEmissaoCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::emissaoInss>},
        {.nome = "dtValidadeCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::validadeInss>},
        {.nome = "nroCertidaoRegularidadeFGTS", .tipo = u"ST", .tamanho = 30, .valor = Membro<&H::TValores::nroFgts>},
        {.nome = "dtEmissaoCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::emissaoFgts>},
        {.nome = "dtValidadeCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::validadeFgts>},
        {.nome = "nroCNDT", .tipo = u"ST", .tamanho = 30, .valor = Membro<&H::TValores::nroCndt>},
        {.nome = "dtEmissaoCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::emissaoCndt>},
        {.nome = "dtValidadeCNDT", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::validadeCndt>},
        {.nome = "dtHabilitacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&H::TValores::dataHabilitacao>},
        {.nome = "presencaLicitantes", .tipo = u"ST", .tamanho = 1, .valor = Membro<&H::TValores::presenca>},
        {.nome = "renunciaRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&H::TValores::renuncia>},
    };
    return t;
}

// Layout of record 11. The fields from codOrgaoResp to nroProcessoLicitatorio, and nroDocumento,
// repeat those of record 10 with the same types and sizes, which ties a partner to its company;
// change them in both tables together. nroDocumento is the company's, nroDocumentoSocio the
// partner's.
const H::TTabela& k11()
{
    static const H::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&H::TValores::unidade>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&H::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&H::TValores::processo>},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Membro<&H::TValores::documento>},
        {.nome = "tipoDocumentoSocio", .tipo = u"TF", .tamanho = 1, .valor = Membro<&H::TValores::tipoDocumentoSocio>},
        {.nome = "nroDocumentoSocio", .tipo = u"ST", .tamanho = 14, .valor = Membro<&H::TValores::documentoSocio>},
        {.nome = "tipoParticipacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&H::TValores::participacao>},
    };
    return t;
}

// The reserved record.
const H::TTabela& k20()
{
    // Just tipoRegistro is tied to a value. The nullptr fields have no member to read, so nothing
    // of a supplier or process reaches this record.
    static const H::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"ST", .tamanho = 2, .valor = nullptr},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = nullptr},
        {.nome = "tipoDocumento", .tipo = u"ST", .tamanho = 1, .valor = nullptr},
        {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = nullptr},
        {.nome = "dataCredenciamento", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
        {.nome = "codItem", .tipo = u"ST", .tamanho = 15, .valor = nullptr},
        {.nome = "nroInscricaoEstadual", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "ufInscricaoEstadual", .tipo = u"ST", .tamanho = 2, .valor = nullptr},
        {.nome = "nroCertidaoRegularidadeINSS", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "dtEmissaoCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "dtValidadeCertidaoRegularidadeINSS", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "nroCertidaoRegularidadeFGTS", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "dtEmissaoCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "dtValidadeCertidaoRegularidadeFGTS", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "nroCNDT", .tipo = u"ST", .tamanho = 30, .valor = nullptr},
        {.nome = "dtEmissaoCNDT", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
        {.nome = "dtValidadeCNDT", .tipo = u"DS", .tamanho = 8, .valor = nullptr},
    };
    return t;
}

// Describes the layouts from the same tables the records are written with, so a field changed
// there changes in both places. The addresses passed stay valid because the tables are statics.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<H::TValores>(QStringLiteral("HABLIC"), {{"10", &k10()}, {"11", &k11()}, {"20", &k20()}});
}

// The supplier's fields of the records.
H::TValores Fornecedor(const Habilitado& h)
{
    // Holds what records 10 and 11 share; members not named here keep their defaults. Designated
    // initialisers have to follow the declaration order of TValores, so a new one must go in its
    // proper place. The document passes through Somente_Numeros here, so both records start from
    // the same form of it.
    return {.orgao = h.r.orgao,
            .unidade = h.r.unidade,
            .tipoDocumento = h.tipoDocumento,
            .documento = Somente_Numeros(h.nroDocumento),
            .objetoSocial = h.juridica() ? h.objetoSocial : QString(),
            .orgaoRegistro = h.orgaoRegistro,
            .dataRegistro = h.dataRegistro,
            .nroRegistro = h.nroRegistro,
            .dataRegistroCVM = h.dataRegistroCVM,
            .nroRegistroCVM = h.nroRegistroCVM,
            .presenca = h.presenca,
            .renuncia = h.renuncia};
}

// CdsAux must still stand on the row `h` was read from, since Valores10 takes the rest of the line
// from the dataset.
void registro10(TdmGERA2024& dm, const Habilitado& h)
{
    TClientDataSet& cds = dm.CdsAux;
    dm.Gravar_Linha(Formata_Registro(k10(), H::Valores10(cds, Fornecedor(h))), true);
    // Contador, still zero at the end, is what makes GeraAM_HABLIC write the empty-file record.
    ++dm.Contador;
}

// Writes one line per partner of the company CdsAux stands on. It uses CdsAux2 as its own cursor,
// so that dataset must not be in use by the caller. A company without partners gets no record 11.
void registro11(TdmGERA2024& dm, const Habilitado& h)
{
    TClientDataSet& cds = dm.CdsAux;
    TClientDataSet& socio = dm.CdsAux2;
    dm.Abrir_Consulta(TModuloGerador::SQL_Socios_Habilitacao(), socio,
                      {{QStringLiteral("PK_DESFOR"), cds.FieldByName(QStringLiteral("PK_DESFOR")).Value()}});
    // Taken before the walk, so the check receives the total and not the position: with three
    // partners, each call gets 3.
    const int socios = socio.RecordCount();
    for (socio.First(); !socio.Eof(); socio.Next()) {
        // The check is limited to winners, but the partner of a losing company is still written
        // and added to the persons below.
        if (h.vencedor)
            H::Verificar_Socio(dm, h, socio, socios);
        const QString codSocio = campo(socio, "CODIF");
        dm.Adicionar_Fornecedor_Remessa(codSocio);
        dm.Gravar_Linha(Formata_Registro(k11(), H::Valores11(cds, socio, Fornecedor(h))), true);
        ++dm.Contador;
    }
    // Frees CdsAux2 for the next company.
    socio.Close();
}

} // namespace HABLIC_2024_

// Writes a record 10 per supplier and process, followed at once by the record 11 lines of its
// partners, then the reserved records after all suppliers.
void TdmGERA2024::GeraAM_HABLIC()
{
    using HABLIC_2024_::campo;
    // Nothing has been opened or counted at this point, so the return skips Fechar_Arquivo too.
    if (!Abrir_Arquivo())
        return;
    {
        // The inner block sets the life of this object: it is built before the query text is
        // assembled and destroyed before Fechar_Arquivo.
        const TBasesAnteriores bases(*this);
        // Contador belongs to the module and outlives this method, so a count left from before
        // would hide an empty file.
        Contador = 0;
        Abrir_Consulta(HABLIC_2024_::Sql(), CdsAux, Valores_Licitacoes_Mes());
        // Drives the reserved record: one is written per row found, and none if TABEMPRESA has no
        // EMPRESA 0.
        Abrir_Consulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 0"), CdsAux3);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        // There is no First here: the loop starts where opening the query left the dataset and
        // ends because Proximo_Registro advances it. A `continue` added above that call would
        // repeat the same row forever.
        while (!CdsAux.Eof()) {
            // Done for every row, whether the supplier won or not. One that appears in two
            // processes is passed twice.
            Adicionar_Fornecedor_Remessa(campo(CdsAux, "CODIF"));
            const HABLIC_2024_::Habilitado h = HABLIC_2024_::Ler(*this);
            HABLIC_2024_::registro10(*this, h);
            if (h.juridica())
                HABLIC_2024_::registro11(*this, h);
            Proximo_Registro();
        }
        for (CdsAux3.First(); !CdsAux3.Eof(); CdsAux3.Next())
            HabilitacaoLicitacao::Gravar_Reservado(*this, HABLIC_2024_::k20());
        CdsAux3.Close();
        // Reached with zero when the month has no qualified supplier to write.
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();
}
