// 5.07 HABLIC: the suppliers qualified in the submission's processes whose
// qualification is due (package 2 when it precedes the judgement, package 3
// when it follows it), with their registration and certificates (10) and the
// members of a company's partnership (11).
// Records: registro10 (the qualified supplier), registro11 (the partners of a
// company), registro20 (reserved).
// Unlike 2026: no foreign names nor the reserved field of record 10, record
// 20 from the entity row of code 0, and a blank phase order due nowhere.
// The shared tables (TabelasHABLIC): 10 without nomeEstrangeiro and
// dscOrgaoRespRegistro, 11 without nomeEstrangeiroSocio; record 20 is this
// year's own.
#include "generators/2025/TdmGERA2025.h"
#include "generators/common/arquivos/HabilitacaoLicitacao.h"
#include "generators/common/arquivos/EDITAL/HABLIC/TabelasHABLIC.h"
#include "generators/common/arquivos/EDITAL/RegistrosEdital.h"
#include "generators/2025/Registros2025.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace HABLIC_2025_ {

namespace H = HabilitacaoLicitacao;

// Built on the first call and kept for the whole run, because Tabelas() hands out its address and
// a plain local would leave that pointer dangling. The function form also means the table exists
// whenever it is first asked for, whatever order the files are initialised in.
const H::TTabela& k10()
{
    // The two calls nest: the inner one drops nomeEstrangeiro from the shared table, the outer one
    // drops dscOrgaoRespRegistro from that result. The fields are found by name, so the strings
    // must match the shared table's spelling.
    static const H::TTabela t =
        Sem_Campo(Sem_Campo(H::Campos_Habilitado10(), "nomeEstrangeiro"), "dscOrgaoRespRegistro");
    return t;
}

const H::TTabela& k11()
{
    static const H::TTabela t = Sem_Campo(H::Campos_Socio11(), "nomeEstrangeiroSocio");
    return t;
}

// The reserved record.
const H::TTabela& k20()
{
    // Only tipoRegistro has a value source; every other field has nullptr and so keeps just its
    // name, type and size. Nothing of a supplier or a process can reach this record through the
    // table.
    static const H::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&H::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = nullptr},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = nullptr},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = nullptr},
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

std::vector<TTabelaRegistro> Tabelas()
{
    // Describes the same three tables that the writer formats with, so a field changed in k10, k11
    // or k20 changes in both places at once.
    return Descrever<H::TValores>(QStringLiteral("HABLIC"), {{"10", &k10()}, {"11", &k11()}, {"20", &k20()}});
}


using CamposCds::campo;

// The package a process's qualification goes in by its phase order: 3 after
// the judgement, 2 before it, 0 for a blank or any other order.
int Pacote_Habilitacao(const QString& sequencia)
{
    // Only the first character after trimming decides. "1 – Julgamento antes da habilitação" gives
    // 3, a text starting with 2 gives 2, and an empty text fails both tests and gives 0.
    const QString s = sequencia.trimmed();
    if (s.startsWith(u'1'))
        return 3;
    return s.startsWith(u'2') ? 2 : 0;
}

// The records of CdsAux's current supplier, in the package its process's
// qualification goes in; record 10 reads the supplier for its records 11.
struct Escritor {
    // Borrowed, not owned: the writer works on the generator's own datasets, counter and control,
    // so CdsAux has to stay on the supplier while its records are written.
    TdmGERA2025& dm;
    // Set by the caller for each supplier before any record 10 or 11 is written; the caller skips
    // a supplier whose package is 0.
    int pacote;
    // Overwritten for each supplier by registro10(). Calling juridica() or registro11() before it
    // would use the previous supplier's data, or an empty one on the first pass.
    TModuloGerador::THabilitacao h;

    bool juridica() const { return h.tipoDocumento == QLatin1String("2"); }
    void registro10();
    void registro11();
    void registro20();
};

// Expects CdsAux on the supplier and the control already on the process's row, as the caller's
// Localizar_Controle leaves them. The fields are read into h first, since the line is built from
// both h and the dataset.
void Escritor::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    dm.GeraEDITAL_HABLIC_LerCampos(h);
    const TModuloGerador::TResponsavelEdital& r = h.responsavel;
    dm.Gravar_Linha(Formata_Registro(k10(), H::Valores10(cds, H::Fornecedor(h))), true);
    ++dm.Contador;
    dm.Marcar_Controle();
}

// Writes one line per partner of the supplier that registro10() has just read. The partners go
// through CdsAux2, which leaves CdsAux on the supplier. The checks inside only log: a partner with
// missing data still gets its line.
void Escritor::registro11()
{
    TClientDataSet& cds = dm.CdsAux;
    TClientDataSet& socio = dm.CdsAux2;
    TClientDataSet& controle = dm.QControleEdital;
    const TModuloGerador::TResponsavelEdital& r = h.responsavel;
    dm.Abrir_Consulta(TModuloGerador::SQL_Socios_Habilitacao(), socio,
                      {{QStringLiteral("PK_DESFOR"), cds.FieldByName(QStringLiteral("PK_DESFOR")).Value()}});
    // Counts all the partner rows before the loop, so the check below knows from the first one
    // whether the supplier has a single partner.
    const int socios = socio.RecordCount();
    const QString informacoes =
        pacote == 2 ? QStringLiteral("Completar Informações.") : QStringLiteral("Completar informações.");
    for (socio.First(); !socio.Eof(); socio.Next()) {
        // Puts the control back on this process's row for the package before each partner, because
        // the count further down is written to whatever row is current. Without such a row the
        // partner gets neither a line nor a count.
        if (!dm.Localizar_Controle(campo(cds, "NUMLIC"), pacote))
            continue;
        const QString participacao = campo(socio, "TIPOPARTICIPACAO");
        const QString docSocio = campo(socio, "NRODOCUMENTOSOCIO");
        if (h.vencedor) {
            const QString p = participacao.trimmed();
            // Within the loop, at most one row means exactly one. A lone partner of type 1 leaves
            // type 2 without anyone, and the other way round, so the company cannot show both
            // types. A blank type is left to the next check.
            if (!p.isEmpty() && socios <= 1 && (p == QLatin1String("1") || p == QLatin1String("2")))
                dm.Gravar_Log({QStringLiteral("(11) HABLIC - PROCESSO: ") + h.processo,
                               informacoes + QStringLiteral(" Fornecedor CÓDIGO: ") + h.codif
                                   + QStringLiteral(", CNPJ: ") + h.nroDocumento,
                               QStringLiteral(" É NECESSÁRIO INFORMAR TODOS OS TIPOS DE PARTICIPAÇÃO "
                                              "(\"1-Representante Legal\" e \"2-Demais membros do "
                                              "quadro societário\") NO QUADRO SOCIETÁRIO PARA EMPRESA "
                                              "HABILITADA"),
                               false});
            if (p.isEmpty())
                dm.Gravar_Log({QStringLiteral("(11) TIPO DE PARTICIPAÇÃO NO QUADRO SOCIETÁRIO"),
                               QStringLiteral("NÃO INFORMADO. PROCESSO: ") + h.processo
                                   + QStringLiteral(" FORNECEDOR CÓDIGO: ") + h.codif
                                   + QStringLiteral(", DOCUMENTO: ") + h.nroDocumento
                                   + QStringLiteral(" DOCUMENTO DO SÓCIO: ") + docSocio,
                               QStringLiteral("INFORMAR EM: COMPRAS >> CADASTROS >> FORNECEDORES >> "
                                              "CADASTRO DE FORNECEDORES >> SÓCIOS"),
                               false});
            const QString codSocio = campo(socio, "CODIF");
            // Applies only to a partner that has a supplier code of its own; the message gives
            // that code, not the company's.
            if (!Texto_Em_Branco(codSocio) && Texto_Em_Branco(campo(socio, "TIPODOCUMENTOSOCIO")))
                dm.Gravar_Log({QStringLiteral("TIPO DE DOCUMENTO"),
                               QStringLiteral("NÃO INFORMADO. PROCESSO: ") + h.processo
                                   + QStringLiteral(" Fornecedor CÓDIGO: ") + codSocio,
                               QStringLiteral("INFORMAR EM COMPRAS >> CADASTROS >> FORNECEDORES >> "
                                              "CADASTRO DE FORNECEDORES"),
                               false});
        }
        dm.Gravar_Linha(Formata_Registro(k11(), H::Valores11(cds, socio, H::Fornecedor(h))), true);
        ++dm.Contador;
        // Counts the line on the control row found above. The closing check of GeraEDITAL_HABLIC
        // reads this total, so it must rise only after a line is written. Three partners written
        // for a process add 3 to its row.
        TField& conta = controle.FieldByName(QStringLiteral("REG_11_COUNT"));
        controle.Edit();
        conta.setAsInteger(conta.AsInteger() + 1);
        controle.Post();
    }
    socio.Close();
}

// The reserved record has no source but the entity row of code 0: every
// value empty, each one logged.
void Escritor::registro20()
{
    H::Gravar_Reservado(dm, k20());
}

} // namespace HABLIC_2025_

void TdmGERA2025::GeraEDITAL_HABLIC()
{
    using HABLIC_2025_::campo;
    if (!Abrir_Arquivo())
        return;
    Contador = 0;
    // With nothing for this submission, entity and environment, the file is closed as an empty
    // one. Returning here also skips the closing check, which needs the control that is opened
    // further down.
    if (!Controle_Tem_Registros_Habilitacao(Numero_Remessa(), CodEntidade, FAmbienteEdital)) {
        Gravar_Arquivo_Vazio();
        Fechar_Arquivo();
        return;
    }
    {
        // Lives until the end of this block, so it covers the queries and the writing and is gone
        // before the file is closed.
        const TBasesAnteriores bases(*this);
        Abrir_Consulta(SQL_Habilitacao(SQL_Regra_Carona()), CdsAux,
                       {{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))}});
        // The older control reads each process's phase order from the process.
        Abrir_Controle_Edital(QStringLiteral("EDITAL"), TControleAntigo{true, false});
        Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
        // One writer serves the whole run; its package and supplier are replaced on each pass.
        HABLIC_2025_::Escritor e{*this, 0, {}};
        while (!CdsAux.Eof()) {
            e.pacote = HABLIC_2025_::Pacote_Habilitacao(campo(CdsAux, "SEQUENCIAFASES_TCE"));
            // Package 0 is tested first, so a process without a known phase order is never looked
            // up in the control.
            if (e.pacote != 0 && Localizar_Controle(campo(CdsAux, "NUMLIC"), e.pacote)) {
                e.registro10();
                // Must follow registro10(), which fills the document type tested here.
                if (e.juridica())
                    e.registro11();
            }
            // Stands outside the test so that a skipped supplier is passed over too; otherwise the
            // loop would never end.
            Proximo_Registro();
        }
        // The query gives a row only if the entity of code 0 exists; without it no record 20 is
        // written.
        Abrir_Consulta(QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = 0"), CdsAux3);
        Atualizar_Progresso(tela.progParcial, -99, CdsAux3.RecordCount(), false);
        for (CdsAux3.First(); !CdsAux3.Eof(); CdsAux3.Next()) {
            e.registro20();
            Atualizar_Progresso(tela.progParcial, -99, -99, true);
        }
        CdsAux3.Close();
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
    }
    Fechar_Arquivo();

    // Every process due here must have reached both records.
    const auto texto = [&](const char* nome) { return QControleEdital.FieldByName(QLatin1String(nome)).AsString(); };
    // Runs on the control left open from the writing, whose rows carry the marks and counts made
    // there. The file is already closed, so this pass can only log.
    for (QControleEdital.First(); !QControleEdital.Eof(); QControleEdital.Next()) {
        const int devido = HABLIC_2025_::Pacote_Habilitacao(texto("SEQUENCIAFASES_TCE"));
        const int pacote = QControleEdital.FieldByName(QStringLiteral("PACOTE")).AsInteger();
        // A process may have rows for several packages. One whose order starts with 1 is due in
        // package 3, so its package 2 row is passed over here.
        if (devido != 0 && devido != pacote)
            continue;
        const QString descricao = QStringLiteral(" PROCESSO: ") + texto("PROCLIC")
                                  + QStringLiteral(" EXISTE NA REMESSA E NÃO CONSTA NO ARQUIVO");
        const QString resolver = QStringLiteral("VERIFICAR PARÂMETROS UTILIZADOS OU CONTATAR SUPORTE");
        if (texto("REG_10") != QLatin1String("S")) {
            // The entry concerns a process absent from the file, not a line of it, so the line
            // number is cleared before each message.
            SeqLINHA = 0;
            Gravar_Log({QStringLiteral("PROCESSO NÃO RELACIONADO NO REGISTRO 10"), descricao, resolver, false});
        }
        // Tested apart from record 10, so one process can give both messages.
        if (QControleEdital.FieldByName(QStringLiteral("REG_11_COUNT")).AsInteger() < 1) {
            SeqLINHA = 0;
            Gravar_Log({QStringLiteral("SUBREGISTRO 11 NÃO RELACIONADO NO ARQUIVO"), descricao, resolver, false});
        }
    }
    QControleEdital.Close();
}
