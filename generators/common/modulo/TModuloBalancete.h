#pragma once
// The trial balance (BALANCETE): source conversions, detail keys, line
// checks, the balances of SICOM_MG_SALDOS and the file.
#include "generators/common/modulo/TIndicePosicoes.h"
#include "generators/common/modulo/TModuloPreparacao.h"

#include <QHashFunctions>
#include <QVarLengthArray>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TModuloBalancete : public TModuloPreparacao {
public:
    explicit TModuloBalancete(const TPerfilAno& perfil) : TModuloPreparacao(perfil) {}

    // An old three-digit source as seven digits ("1500000" when it has no
    // conversion) and as the CO code (empty when none); pure.
    static QString Converter_Fonte_7Digitos(const QString& valor);
    static QString Converter_Fonte_CO(const QString& valor);
    // The seven-digit code of a three-digit source number, empty where the
    // table has none.
    static QString Fonte_7Digitos_Tabela(qint64 codigo);
    // A column of the current row by name; none when the query lacks it.
    using TLerColuna = std::function<std::optional<QString>(const QString&)>;
    // The earlier-year commitment as TCE_RESTOS keeps it.
    struct TResto {
        QString unidade, unidadeOrigem, numero;
    };
    // Whether a type-14 account's details look their earlier commitments
    // up: known as the account begins, or worked out at its first detail of
    // an earlier exercise, which reads the rows the lookups take only then.
    // The copies of one context (February's keys made in January) share the
    // answer, worked out once.
    class TRestosAbertos {
    public:
        TRestosAbertos(bool abertos = false) : m_abertos(abertos) {}
        explicit TRestosAbertos(std::function<bool()> abrir)
            : m_adiado(std::make_shared<TAdiado>(TAdiado{std::move(abrir), false}))
        {
        }
        explicit operator bool() const
        {
            if (!m_adiado)
                return m_abertos;
            if (m_adiado->abrir) {
                const std::function<bool()> abrir = std::move(m_adiado->abrir);
                m_adiado->abrir = nullptr;
                m_adiado->abertos = abrir();
            }
            return m_adiado->abertos;
        }

    private:
        struct TAdiado {
            std::function<bool()> abrir;
            bool abertos;
        };
        bool m_abertos = false;
        std::shared_ptr<TAdiado> m_adiado;
    };
    struct THashParTextos {
        size_t operator()(const std::pair<QString, QString>& p) const noexcept { return qHashMulti(0, p.first, p.second); }
    };
    struct TContextoChave {
        QString conta, fundo, codigoSicom, anoAtu, mes;
        int tamanhoEmp = 0;
        // Type 14: whether the earlier commitments are open for its lookups
        // (TCE_RESTOS with rows, or the older document where a year reads
        // it), and its row of (NDOC, ANO_DOC), false when there is none.
        TRestosAbertos restosAbertos;
        std::function<bool(const QString& ndoc, const QString& ano, TResto& resto)> buscarResto;
        // Type 29: the contract number of (CODIGO, DTASSI), none when no
        // contract has them.
        std::function<std::optional<QString>(const QString& codigo, const QString& data)> buscarContrato;
        // The CO each (source, CO) pair of the account's rows came to: the
        // table is walked once per pair, not once per row.
        mutable std::unordered_map<std::pair<QString, QString>, QString, THashParTextos> coValidado;
        // Whether the month is January, as a key asks it: January's rebuild
        // makes a row's February key apart only when its key asked.
        bool Janeiro() const
        {
            perguntouJaneiro = true;
            return mes == QLatin1String("01");
        }
        mutable bool perguntouJaneiro = false;
    };
    struct TChaveContaCorrente {
        QString chave;       // empty: the type has no detail
        QString alternativa; // type 14: the key on the units of CODLO
    };
    // By the year's rules in `perfil`. Raises EDatabaseError for a column the
    // type reads and the row lacks.
    static TChaveContaCorrente Chave_Conta_Corrente(const TPerfilAno& perfil, int tipo, const TLerColuna& coluna,
                                                    const TContextoChave& ctx);
    // The accounts whose type-20 detail carries the commitment's year.
    static bool Conta_Com_Ano_Tipo20(const QString& conta);
    // The detail query of a type without the chart's column lists: columns
    // after those lists (before them for type 31, where TIPOLCTO and IE are
    // among them and semIE is set), joins, group columns after the chart's
    // (type 31: grupoAntes before them) and order; none for type 22.
    struct TConsultaContaCorrente {
        QString antesDaLista, extras;
        bool semIE = false;
        QString juncoes, grupoAntes, extrasGrupo, ordem;
    };
    static std::optional<TConsultaContaCorrente> Consulta_Conta_Corrente(const TPerfilAno& perfil, int tipo,
                                                                         bool atual);
    // The columns of the dataset's current row for Chave_Conta_Corrente,
    // while the dataset stays open as it was (each name is found once).
    static TLerColuna Colunas_De(TClientDataSet& cds);
    // A column the year's detail key reads: its absence is the query's
    // fault (EDatabaseError).
    static QString Coluna_Detalhe(const TLerColuna& ler, const char* nome);
    // A code's digits as a number, 0 when none; written with at least
    // `largura` digits.
    static qint64 Numero_Codigo(const QString& codigo);
    static QString Numero_Com_Zeros(const QString& codigo, int largura);
    // A contract number up to its first "/" (unless the text begins with it).
    static QString Numero_Contrato_Barra(const QString& numero);
    // The year's own line checks may take a type themselves.
    virtual void Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha);
    // Type 14, once per account: TCE_RESTOS into CdsAux2 unless it was found
    // empty this month (restosVazios, which the month's end clears); false
    // when it stays closed. Its row of (NDOC, ANO_DOC): by the court's number,
    // else by the suite's.
    bool restosVazios = false;
    // The stored document of earlier commitments as a rebuild read it
    // first: every type-14 account of every month of one rebuild takes the
    // same rows. Set only while a rebuild runs.
    struct TDocumentoRestos {
        bool conferido = false; // whether it exists, asked
        bool lido = false;      // its rows read
        bool existe = false;
        QString nome;
        TClientDataSet linhas; // open when the document had rows to load
    };
    std::unique_ptr<TDocumentoRestos> documentoRestos;
    bool Abrir_Restos_A_Pagar();
    // Whether the account's type-14 rows look their earlier commitments up
    // (Buscar_Resto): by default TCE_RESTOS when it has rows.
    virtual bool Restos_Abertos() { return Abrir_Restos_A_Pagar() && CdsAux2.RecordCount() > 0; }
    // The same for the rebuild's account, whose years may read the rows at
    // its first detail of an earlier exercise.
    virtual TRestosAbertos Restos_Da_Conta() { return Restos_Abertos(); }
    // The missing configuration told, once a month (restosVazios set).
    void Avisar_Restos_A_Pagar();
    virtual bool Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto);
    // How a lookup reads a column of CdsAux2's earlier commitments: a whole
    // number as stored, a whole number written as text, or the text itself.
    enum class TLeituraResto { Inteiro, NumeroDoTexto, Texto };
    // The record numbers of CdsAux2's rows whose column `campo`, read as
    // `leitura` says, is `numero` (or `texto`), in the rows' order; a null
    // is none. The rows are grouped by that value at the first lookup of
    // the rows CdsAux2 holds, so a lookup visits the rows of its value
    // instead of all of them.
    std::span<const int> Restos_Com(const QString& campo, TLeituraResto leitura, qint64 numero);
    std::span<const int> Restos_Com(const QString& campo, const QString& texto);
    // The first of CdsAux2's rows `linhas` whose `exercicioEmp` is
    // `exercicio` (a null one never is): its units and court number.
    bool Resto_Do_Exercicio(std::span<const int> linhas, const TField& exercicioEmp, qint64 exercicio, TResto& resto);
    // The query that reads TCE_RESTOS whole for type 14.
    virtual QString Consulta_Restos_A_Pagar() const;
    // Type 29: the number of the contract of CODIGO signed on `data`
    // (dd.mm.yyyy), none when there is no such contract.
    std::optional<QString> Buscar_Contrato_Divida(const QString& codigo, const QString& data);

    // A year's own step around the shared file: a check once the file is
    // open (it may raise, ending the run).
    struct TOpcoesBalancete {
        std::function<void()> aoAbrir;
    };
    // The trial-balance file of mesAtu: the event check, the
    // balances rebuilt, then a record 10 per account and its details; a
    // month without lines is "99;".
    void Gravar_Balancete(const TOpcoesBalancete& opcoes);
    void Gravar_Balancete() { Gravar_Balancete(TOpcoesBalancete{}); }
    // A balance's nature: C below zero, D above; zero by the account's first digit.
    static QString Natureza_Saldo(const QString& conta, const Decimal& valor);
    // The same, zero by the account's nature in the court chart of the client's year and state.
    QString Natureza_Saldo_Plano(const QString& conta, const QString& naoUsada, const Decimal& valor);
    std::optional<std::map<QString, QString>> m_naturezasPlano;
    // Set by the window: rebuild every month from January up to mesAtu, so
    // that the carried balances are current; the log stays muted only while
    // the months before mesAtu are rebuilt.
    bool AtualizarSaldosAntes = false;
    // The entity's rows of mesAtu rebuilt (from January with the option);
    // leaves mesAtu as it found it. Each month's rows replace the stored
    // ones all at once: a failure leaves them as they were.
    void Atualizar_Saldos_Balancete();
    void Calcular_Saldo(const QString& ano, const QString& mes, int entidade, const QString& tipo,
                        const QString& conta, const QString& chave, const QString& IE, const QString& TipoLcto,
                        const Decimal& inicial, const Decimal& debito, const Decimal& credito,
                        const QString& segundaChave = QString());
    Decimal Saldo_Final_Anterior(const QString& ano, const QString& mes, int entidade, const QString& tipo,
                                 const QString& chave, const Decimal& padrao,
                                 const QString& segundaChave = QString()) const;
    // No opening (`inicial` empty): the row keeps the one it has, none on a
    // new row.
    void Acumular_Saldo(const QString& tipo, const QString& chave, const QString& conta,
                        const std::optional<Decimal>& inicial, const Decimal& debito, const Decimal& credito,
                        const Decimal& final, const QString& segundaChave = QString());
    // The chart rules' column list of a current-account type in a mode
    // ("TCES" the court file's select list, "TCEG" its group list): the
    // year's module reads the rules the session installed (DM->PCASP_OBJ).
    virtual QString Campos_Conta_Corrente(int tipo, const QString& modo);
    // The detail key of a journal row: the shared one by the year's rules,
    // unless the year writes the type's detail itself.
    virtual TChaveContaCorrente Chave_Detalhe(int tipo, const TLerColuna& coluna, const TContextoChave& ctx)
    {
        return Chave_Conta_Corrente(perfil(), tipo, coluna, ctx);
    }
    // The detail query of a type: the shared one by the year's rules,
    // unless the year lists the type's detail otherwise; none, no detail.
    virtual std::optional<TConsultaContaCorrente> Consulta_Detalhe(int tipo, bool atual)
    {
        return Consulta_Conta_Corrente(perfil(), tipo, atual);
    }
    // A detail row of an account's query, its keys made and its amounts read
    // (netted where the closing month nets them).
    struct TLancamentoDetalhe {
        QString tipo, conta, chave, alternativa, ie, tipoLcto;
        Decimal debito, credito;
    };
    // Books it: by default Calcular_Saldo with its amounts; a year may book
    // some rows otherwise.
    virtual void Lancar_Detalhe(const TLancamentoDetalhe& l);
    // A year's own step at the start of each month of the rebuild, once the
    // previous month's rows are read.
    virtual void Iniciar_Mes_Saldos() {}
    // Adds a movement to a row of the month already booked (its final
    // balance follows); false when the month has no such row.
    bool Somar_Ao_Saldo(const QString& tipo, const QString& conta, const QString& chave, const Decimal& debito,
                        const Decimal& credito);
    // ---- the details without CO parts, the sources as the journal's
    // expression gives them: the types these years key alike, the rest by
    // the shared key (types 14, 29, 30 and 31 are each year's own); type 22
    // read as type 17, no type 32.
    static TChaveContaCorrente Chave_Sem_CO(const TPerfilAno& perfil, int tipo, const TLerColuna& coluna,
                                            const TContextoChave& ctx, bool prefeitura);
    static std::optional<TConsultaContaCorrente> Consulta_Sem_CO(const TPerfilAno& perfil, int tipo, bool atual);
    // The line checks of such details: types 14, 27 and 31 by their parts.
    void Validar_Linha_Sem_CO(const QString& tipo, const QString& linha);
    // A detail line's parts (by number, with their captions, in order), each
    // logged when empty.
    using TPartesExigidas = std::vector<std::pair<int, const char*>>;
    void Validar_Partes(const QString& tipo, const QString& linha, const TPartesExigidas& partes);
    // The ";"-separated parts of a detail line, as views of it: every row
    // of a rebuild is checked, and its parts fit without an allocation.
    using TPartesLinha = QVarLengthArray<QStringView, 32>;
    static TPartesLinha Partes_Linha(const QString& linha);
    // The type-14 detail of such years: an earlier commitment's units and
    // number by Buscar_Resto (empty when it has no row), a commitment of the
    // exercise by its unit and its number to the window's width; the second
    // key on the units of CODLO and the number as read.
    static TChaveContaCorrente Chave_Empenho_Sem_CO(const TLerColuna& coluna, const TContextoChave& ctx);
    static QString Consulta_Restos_Sem_CO();
    // The type-31 parliamentary amendment of the journal's row: by the
    // revenue, else by its allocation's or the row's STN complement, else '3'.
    static QString SQL_Emenda_Parlamentar();
    // The row's budget unit: CODTCE, else by CODLO (characters 3-4, "0",
    // 5-6); empty when both are blank.
    static QString Unidade_Codlo(const QString& codlo);
    static QString Unidade_Sem_CO(const TLerColuna& ler);
    // Six digits of category, group, modality and element of CDCATEC.
    static QString Natureza_Despesa(const QString& cdcatec);
    // The account, the fund and the parts, each followed by ";".
    static QString Partes_Detalhe(const TContextoChave& ctx, const QStringList& partes);
    static QString Partes_Detalhe(const TContextoChave& ctx, std::initializer_list<QString> partes);
    // The file refused on a database of more than one client base, as the
    // chart rules cannot tell which one is meant.
    void Gravar_Balancete_Base_Unica();
    // That refusal alone (raises).
    void Recusar_Varias_Bases();
    // The rebuild's fund code ("00000000" outside a pension body).
    QString FundoSaldos = QStringLiteral("00000000");
    // A pension body's fund code: the first row's FUNDO of this query; an
    // empty one, "00000000" for every body.
    virtual QString Consulta_Fundo_Saldos() const
    {
        return QStringLiteral("SELECT FIRST 1 COALESCE(COD_TCE, FUNDO) AS FUNDO FROM CADFUNDO");
    }

private:
    struct TRestosPorValor;
    std::shared_ptr<TRestosPorValor> m_restosPorValor;
    std::span<const int> Restos_Com_Chave(const QString& campo, TLeituraResto leitura, const QString& chave);
    // The rebuild's month: its new rows in order, found by type, account and
    // key, and the previous month's final balances by type and key.
    struct TLinhaSaldo {
        QString tipo, conta, detalhe;
        std::optional<Decimal> inicial;
        Decimal debito, credito;
    };
    std::vector<TLinhaSaldo> m_saldosMes;
    static size_t Hash_Saldo(const QString& tipo, const QString& conta, const QString& detalhe);
    // m_saldosMes by type, account and key: looked up for every journal row
    // and carried detail of a month of tens of thousands of rows.
    TIndicePosicoes m_indiceSaldosMes;
    quint32 Posicao_Saldo(size_t hash, const QString& tipo, const QString& conta, const QString& detalhe) const;
    // The previous month's final balances by type and key (no account), the
    // first row of a key standing for it.
    struct TFinalAnterior {
        QString tipo, detalhe;
        Decimal final;
    };
    std::vector<TFinalAnterior> m_finaisAnteriores;
    TIndicePosicoes m_indiceAnteriores;
    static size_t Hash_Anterior(const QString& tipo, const QString& detalhe);
    quint32 Posicao_Anterior(size_t hash, const QString& tipo, const QString& detalhe) const;
    const Decimal* Final_Anterior(const QString& tipo, const QString& detalhe) const;
    // False when the key was there already (nothing added).
    bool Incluir_Final_Anterior(QString tipo, QString detalhe, const Decimal& final);
    void Limpar_Finais_Anteriores(size_t reserva);
    // The details each account of a type moved before the next month, as
    // that month's earlier-movement part would list them (key, second key):
    // kept by the rebuild from January, so that a month takes them from the
    // month before instead of reading the year's movements again.
    struct TDetalhesAnteriores {
        int mes = 0; // the month they stand for
        std::unordered_set<std::pair<QString, QString>, THashParTextos> chaves;
    };
    std::unordered_map<std::pair<QString, QString>, TDetalhesAnteriores, THashParTextos> m_detalhesAnteriores;
    // The month's accounts by type, each booked once.
    std::unordered_set<std::pair<QString, QString>, THashParTextos> m_contasMes;
    // The month whose rows m_saldosMes holds as stored by this rebuild; 0 when none.
    int m_mesGravado = 0;
    // The previous month's finals from m_saldosMes as the stored rows read
    // back, unless some row is better read there (false, nothing taken).
    bool Levar_Saldos_Finais();
    void Reconstruir_Saldos_Mes();
    // The debit and credit columns of the closing months' account list.
    QString Movimento_Encerramento() const;
    // The detail rows of one account and type of the month.
    void Reconstruir_Detalhes_Conta(const QString& tipo, const QString& conta, const TConsultaContaCorrente& consulta,
                                    const TContextoChave& ctx);
    // The month's rows in place of the stored ones, in one step.
    void Gravar_Saldos_Mes(int mes, int ano);
    // True when the stored rows of the month are already exactly the ones
    // computed (as many, each key once, CODIGO 0, the same amounts).
    bool Saldos_Mes_Inalterados(int mes, int ano);
};
