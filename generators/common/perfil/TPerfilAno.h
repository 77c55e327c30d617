#pragma once
// What differs between the layout years in the shared engine and window, as
// data: each year's data module hands its profile to the engine and its
// window configures the shared controller from it; nothing in the shared code
// asks which year it is. A year's rules that are code (its validation
// sequence, its texts) stay in the year's confirmar.
#include "generators/common/formato/TCampo.h"
#include "generators/common/perfil/TRegraLida.h"
#include "generators/common/formato/TTextoAno.h"
#include "generators/common/perfil/TParametrosGerador.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <utility>
#include <vector>

// How the lines reach the court file.
enum class TCodificacaoSaida {
    // The system's ANSI code page, which is the database's CP1252 (never the
    // machine's locale); each line as the writer ended it.
    AnsiSistema,
    // CP1252 named as such: the same bytes.
    Cp1252,
    // CP1252 while writing; at closing the file is re-encoded to ISO-8859-1
    // and every line, the last one included, ends with CR LF.
    AnsiEntaoIso88591,
};

// Which rows of CADCLI the movement lock of a clean run sets.
enum class TTravaMovimento { Nenhuma, LinhaDaBase, TodasAsLinhas };

// Where a run without an entity is refused.
enum class TExigeEntidade { Nenhum, Janela, Confirmar };

// The entity's procurement responsible body as the window's entity lookup
// reads it: ORGAO_RESPLIC alone, or the entity's body code CODIGO_ORG when it
// has one and ORGAO_RESPLIC otherwise.
enum class TOrgaoResponsavel { OrgaoResplic, CodigoOrgSenaoResplic };

// The file-selection boxes of the check-list page besides "Todos".
enum class TCaixaSetor { Licitacao, Contabilidade, Frota };

class TModuloGerador;
// A row of the trial balance's type-29 detail (modulo/TModuloBalanceteTipo29.h).
struct TValoresTipo29;

// A court file's writer over the data module's base: a shared writer with
// the year's rules bound, or the year's own.
using TEscreveArquivo = std::function<void(TModuloGerador&)>;

// The field tables a court file's writer writes its records from, each
// described, for comparing one year's layouts with another's.
using TTabelasArquivo = std::vector<TTabelaRegistro> (*)();

// A writer as the type's run calls it: its file code, the layout title it
// opens its file with (only the first four characters must match an item)
// and the writer; none for a file the year does not write yet.
struct TEscritorAno {
    QString codigo{};
    QString titulo{};
    TEscreveArquivo escreve{};
    // The tables of the writer's records; none: it writes every record
    // field by field. Of what it gives, the row takes its own file's (a
    // function may describe two files that one walk writes).
    TTabelasArquivo tabelas = nullptr;
    // The rules it binds in the shared pieces it calls, as it binds them;
    // none: it binds none (or the ledger reads them from its sources yet).
    TRegrasArquivo regras = nullptr;
};

// A court file as a writer row gives it: its code and its row's tables.
struct TArquivoAno {
    QString codigo{};
    std::vector<TTabelaRegistro> tabelas{};
};

// Where a type's files go. The names take the run's parts between braces:
// {municipio} "0" and the court's four characters, {codMunicipio} the same
// or the consortium's code, {orgao} the entity's court code, {mes}, {ano},
// {tipoDCASP}, and in the court's test environment {municipioTeste} and
// {orgaoTeste}.
struct TPacoteTipo {
    // Folders under the output folder, each ending with "/"; no documents
    // folder: the type saves no documents.
    QString pasta{};
    QString pastaDocumentos{};
    // Without extension.
    QString nome{};
    // In the court's test environment; empty: as `nome`.
    QString nomeTeste{};
    QString nomeDocumentos{};
    // A consortium's body code is written with three digits in these names.
    bool orgaoConsorcioTresDigitos = false;
};

// A generation type as the window offers it and the run writes it.
struct TTipoGeracaoAno {
    QString nome{};
    QString versaoLayout{};
    // The file check list.
    QStringList itens{};
    // The writers in the order the run calls them (not always the list's).
    std::vector<TEscritorAno> escritores{};
    // The year's own writes that the type's files must read (old codes
    // converted in January, say), in order, each committed on its own
    // before the files' one view of the data is taken.
    std::vector<TEscreveArquivo> preparacoes{};
    TPacoteTipo pacote{};
    // The month and LRF combos enabled; "13" among the months.
    bool mesAtivo = false;
    bool lrfAtivo = false;
    bool mes13 = false;
    // The selection boxes the check-list page shows for the type, and the
    // window's own controls (by name) it shows.
    std::set<TCaixaSetor> caixas{};
    QStringList controles{};
};

// A selection box and the file codes it ticks (a case-sensitive part of the item).
struct TSetorAno {
    TCaixaSetor caixa{};
    QStringList codigos{};
};

struct TTravasAno {
    // The purchases lock (BLOQUEIOC of every CADCLI row) set before the
    // writers of these types, with an information message, unless log-only
    // or month 13; {data} is the period's last day as dd.mm.yyyy.
    std::set<int> comprasAntes{};
    QString textoCompras{};
    // After a clean run of these types (month 13 never): the movement lock
    // BLOQUEIO and its text, {data} as dd/mm/yyyy.
    TTravaMovimento movimento = TTravaMovimento::Nenhuma;
    std::set<int> tiposMovimento{};
    QString textoMovimento{};
    // After a clean run of these types: the entity's journal lock, its text
    // and what joins the text to "Arquivos Gerados com Sucesso!".
    std::set<int> tiposDiario{};
    QString textoDiario{};
    QString juntorTravas = QStringLiteral("\r");
};

// The checks of the run that differ between the years; confirmar reads them.
struct TValidacoesAno {
    TExigeEntidade entidade = TExigeEntidade::Nenhum;
    // Types that need the municipality's inhabitants (and the LRF option below 50,000).
    std::set<int> habitantes{};
    // Types refused with a blank month text, and with no month chosen.
    std::set<int> mesTexto{};
    std::set<int> mesIndice{};
    // Types whose month is today's when the month combo is blank.
    std::set<int> mesDeHoje{};
    // Types whose application groups are checked before the writers.
    std::set<int> vinculoGrupo{};
    // Types refused by an inconsistent cash bulletin; whether the wait
    // window ("Analisando Inconsistências...") stands over the analysis.
    std::set<int> boletimCaixa{};
    bool boletimCaixaAguarde = false;
    // Types refused while the journal has not reached the month, and what
    // joins the message's two sentences.
    std::set<int> lancamentosDiario{};
    QString juntorLancamentosDiario = QStringLiteral(" ");
    // Types whose entity lookup warns of the entity's missing procurement
    // responsibles (body or unit).
    std::set<int> responsaveisLicitacao{};
    // Types refused without the procurement submission's sequence number.
    std::set<int> sequenciaRemessa{};
    // Types whose first step clears the older procurement control's opening
    // rows of the entity.
    std::set<int> controleEditalAntigo{};
    // Types whose submissions are numbered by either of two controls apart:
    // the control is part of a package's submission.
    std::set<int> remessaPorControle{};
    // Types that write nothing for a basic-registration sequence without
    // submission rows; their window proposes the highest sequence.
    std::set<int> remessaCadastroBasico{};
};

// The court's body type of each entity type (TABEMPRESA.TIPO).
struct TTipoOrgaoAno {
    std::vector<std::pair<int, QString>> codigos{};
    // Any other type; with a caption, also the log row of these texts, the
    // entity's name after the advice.
    QString outro{};
    QString legendaOutro{};
    QString descricaoOutro{};
    QString resolverOutro{};
};

// A row of the court's table of the CO codes a funding source may carry:
// the sources' six digits after the first, and the CO codes, each list
// joined by commas.
struct TRegraCOFonte {
    QString fontes{};
    QString cos{};
};

struct TCOFonteAno {
    // Tried in order; the first that lists the source and the CO accepts.
    std::vector<TRegraCOFonte> regras{};
    // A list holds a code when the code occurs anywhere in its text (the
    // short key of a source of fewer than seven digits then matches inside
    // an entry); else only a whole entry does.
    bool contemNoTexto = false;
    // The CO when no row accepts, by the source's six digits; "0000" for the rest.
    std::vector<std::pair<QString, QString>> semRegra{};
};

// The funding sources a revenue of some kind must name, and the text that says so.
struct TFontesObrigatorias {
    QStringList fontes{};
    QString mensagem{};
};

struct TPerfilAno {
    // ---- the court files
    TCodificacaoSaida codificacao = TCodificacaoSaida::AnsiSistema;
    // A file with errors is emptied for the logins refused files with errors.
    bool esvaziarComErros = false;

    // ---- the error log
    // One row per file, field, description, advice and, when set, line: the
    // same message on two lines is then two rows.
    bool logChaveComLinha = true;
    // Files whose first row goes to the log page's file filter.
    int logMaxArquivos = 500;
    // While the engine's Para is 1 no row is recorded.
    bool logMudoPorPara = false;
    // Between DESCRICAO and RESOLVER in the detailed description.
    QString logSeparadorDetalhe{};

    // ---- the run
    // The database audit log is off while a run writes, and on again at
    // every way out of it.
    bool auditoriaDesligada = false;
    TTravasAno travas{};
    TValidacoesAno validacoes{};
    // The court's tables behind PegaTipoOrgao and Validar_CO_Fonte.
    TTipoOrgaoAno tipoOrgao{};
    TCOFonteAno coFonte{};
    // The works detail file's works code carries the contract's number and
    // year for contracts of this exercise on (0: never).
    int obraCodigoComContratoDesde = 0;
    // The sources an agreement's and a credit operation's revenue must name;
    // a credit operation's of the exercises after kFonteTresDigitosAte, and of
    // those up to it (the court's three characters).
    TFontesObrigatorias fontesConvenio{};
    TFontesObrigatorias fontesOperacaoCredito{};
    TFontesObrigatorias fontesOperacaoCreditoTresDigitos{};
    // The CO codes a funding source of a revenue collected or reversed
    // keeps (REC, ARC); any other is sent as 0.
    QStringList cosReceita{QStringLiteral("3110"), QStringLiteral("3111"), QStringLiteral("3120"),
                           QStringLiteral("3121"), QStringLiteral("3210"), QStringLiteral("3211"),
                           QStringLiteral("3220"), QStringLiteral("3221"), QStringLiteral("7000"),
                           QStringLiteral("7001"), QStringLiteral("7002"), QStringLiteral("7003")};
    // From this exercise on the budget alterations are not checked for
    // their import into the multi-year plan (0: always checked).
    int semImportacaoPPADesde = 0;
    // The preparation gives the items of one unit sharing a description
    // each its own (Preparar_Base_Descricoes_Itens).
    bool descricoesItensUnicas = false;
    // Items without a unit sharing a description get their own too; off,
    // they keep it: their items are looked up by the unit as text, which a
    // missing unit never equals.
    bool descricoesItensSemUnidade = true;
    // The preparation finds a certificate kind's mark in a description only
    // in its own case (LIKE); off, in any case.
    bool certidoesMarcaComCaixa = false;
    // The bank check that switches the accounting module's payment of
    // discounts off (CTA_PAG_DESCO) says so in the log, as a warning.
    bool avisoParametroDescontos = false;
    // A process rectified in the month (DTRETIF) is checked for its missing
    // sequence of phases as one whose notice was published in it.
    bool fasesPelaRetificacao = false;
    // From this exercise on a process taken by adhesion (CARONA) counts in
    // the procurement files like any other; before it only the others.
    int caronasDesde = 0;
    // GAVRO.INI [GERADOR] ModoDesenvolvedor=1 gives a developer's copy of
    // the run: environment "TESTE", no pre-checks, no locks, the removal box
    // unticked; off by default, named in the caption and in the run's log.
    bool modoDesenvolvedor = false;
    // The developer's copy is one of the court's test environment, with the
    // removal box unticked; else it only goes without pre-checks and locks.
    bool desenvolvedorAmbienteTeste = true;
    // The packages' extension (the name ending with it in any case keeps its own).
    QString extensaoPacote = QStringLiteral(".ZIP");

    // ---- the rules of the writers the years share
    // CAIXA: a transfer's other account and its source only for a transfer
    // received or sent (entry or exit types "03" and "04"), none for a
    // reversed one; else for any transfer between two accounts.
    bool caixaOutraContaSoTransferencia = false;
    // LQD and ALQ: the year's own condition (over the allocation dd) of the
    // allocations a liquidation counts on; empty, the budgetary allocations
    // and the unpaid commitments' extra-budgetary ones.
    TSqlAno fichasLiquidacao{};
    // BALANCETE: the year's own query of January's account list (the
    // entity bound as UG); empty, the shared one, which also takes the
    // accounts that only have opening balances (month "00" of the monthly
    // balances).
    TSqlAno balanceteContasJaneiro{};
    // BALANCETE: January's opening entries of one detail add up to its
    // opening; off, each replaces the one booked before it.
    bool balanceteJaneiroSomaAberturas = true;
    // BALANCETE: the year a type-20 detail of the listed accounts writes
    // when its commitment has none.
    QString balanceteAnoTipo20{};
    // BALANCETE: the events' version the year's journal is to be posted
    // with, as the check's advice names it: the month counts as posted with
    // current events only when an event run of it or above exists.
    QString balanceteEventosDesde{};
    // BALANCETE: a type-17 detail of a patrimonial attribute ("P") carries
    // no source and CO.
    bool balanceteTipo17PatrimonialSemFonte = true;
    // BALANCETE: the fields of a type-29 detail (consolidated debt) after
    // the account and the fund, as the year's layout lists them; none, only
    // those two.
    const TTabelaCampos<TValoresTipo29>* balanceteTipo29 = nullptr;
    // BALANCETE: the event-version check of the journal's month; off, the
    // file is written without it.
    bool balanceteVerificaEventos = true;
    // BALANCETE: the duodécimo transfers are checked at each type-24
    // account; off, never.
    bool balanceteDuodecimoTipo24 = true;
    // BALANCETE: a type-17 detail line asks for its source whatever its
    // attribute, a patrimonial one too; off, a patrimonial line must carry
    // none.
    bool balanceteTipo17FonteSempre = false;
    // BALANCETE: a zero final balance takes its account's nature in the
    // court chart of the client's year and state; off, the nature of the
    // account's first digit, as the opening balance's.
    bool balanceteNaturezaPeloPlano = true;
    // BALANCETE: the closing month books the movement of an account of
    // current-account type 11 (its months 13 and 14), and of each type-11
    // and type-30 detail row, as its net on one side; off, its debits and
    // credits apart.
    bool balanceteEncerramentoLiquido = false;
    // The planning instruments' ORGAO: an entity is listed only with a
    // manager whose term ends in the exercise or later; else every entity,
    // once per manager, and once with an empty CPF without one.
    bool orgaoGestorDoExercicio = true;
    // The program inclusions' INCAMP: an action the initial plan had ('NV')
    // is no inclusion under the law that lists it so; off, under any law.
    bool incampPlanoInicialDaMesmaLei = true;
    // DCASP: a statement's missing sheet is logged as a warning; without,
    // only a statement with no sheet of the run's kind and year is.
    bool demonstracaoAvisaFaltas = true;
    // DCASP: the last row of a statement's last record type, and the last
    // record of its identification, go without their line end.
    bool demonstracaoUltimaSemFim = false;
    // RPSD: the years of the commitments whose carried-over payments it sends.
    int rpsdEmpenhosDesde = 0;
    int rpsdEmpenhosAte = 0;

    // ---- the window
    // GAVROPARAM.ini: written in this order; read in it with MES last.
    std::vector<TChaveEscolha> escolhas{};
    std::vector<TSetorAno> setores{};
    // In the order of the type combo (its index is the run's type).
    std::vector<TTipoGeracaoAno> tipos{};
    // The log page's status filter with a fourth, empty item and "Erros e
    // Advertências" chosen at start; its status passed on to the printout.
    bool statusComItemVazio = false;
    bool imprimirComStatus = true;
    // Captions: the removal box, the close button when the window opens.
    QString legendaRemover{};
    QString legendaFecharInicial = QStringLiteral("Fechar");
    // The window's frame shows its buttons (minimise, maximise, close); off,
    // the caption alone.
    bool iconesBorda = true;
    // The entity lookup's procurement responsible body.
    TOrgaoResponsavel orgaoResponsavel = TOrgaoResponsavel::OrgaoResplic;
    // The window offers the new submission control's box, unticked for the
    // user to tick, to a client whose exercise is this one or a later one
    // (0: the year's window keeps the box to its own rule).
    int controleNovoOferecidoDesde = 0;

    // The type of index `tipo`, none outside the combo.
    const TTipoGeracaoAno* tipo(int tipo) const
    {
        return tipo >= 0 && size_t(tipo) < tipos.size() ? &tipos[size_t(tipo)] : nullptr;
    }
    // The type's writer row of `codigo`, none when the type lists no such file.
    const TEscritorAno* Escritor(int tipo, const QString& codigo) const
    {
        if (const TTipoGeracaoAno* t = this->tipo(tipo))
            for (const TEscritorAno& e : t->escritores)
                if (e.codigo == codigo)
                    return &e;
        return nullptr;
    }
    // The title the type's writer of `codigo` opens its file with (empty: none).
    QString Titulo_Escritor(int tipo, const QString& codigo) const
    {
        const TEscritorAno* e = Escritor(tipo, codigo);
        return e ? e->titulo : QString();
    }

    // The court files of every type's writer rows, type by type in the
    // rows' order, each with its tables.
    std::vector<TArquivoAno> Arquivos() const;
    // The field tables of the records the year writes from a table: those
    // of Arquivos, in its order.
    std::vector<TTabelaRegistro> Registros() const;
};
