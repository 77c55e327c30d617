#pragma once
// The 2023 generator's data module: the run dispatcher and the year's own
// writers of the court files (GeraAM_IDE ...), each in a source file named
// after its file; the profile's rows name them and the shared writers.
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

// The persons and products the monthly files cite (TListasRemessa) are read
// by the persons and items files, which the run calls last.
class TdmGera2023 : public TModuloGerador, public TListasRemessa {
public:
    TdmGera2023();
    // On another profile than the year's, which must outlive the module: a
    // test's changed copy of it.
    explicit TdmGera2023(const TPerfilAno& perfil);
    ~TdmGera2023() override;

    // The generation types, by their index in the type combo.
    enum TTipo { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA };

    // The run; false when a validation or a pre-check stopped it
    // (ComponenteFocus then names the control to focus).
    bool confirmar(int Entidade);


    // The year's forms of the checks: no repair, the processes' notice
    // publication warned of, the apportionment in one row.
    void Verificar_Processo_Licitatorio() override;
    void Verificar_Codigo_Produto() override;
    void Verificar_Codigo_Contrato() override;
    std::vector<TLinhaLog> Achados_Rateio_Pagamento() override;

    // ---- the monthly files: identification, revenue and budget
    void GeraAM_IDE();
    void GeraAM_ORGAO();
    void GeraAM_CONSOR();
    void GeraAM_AOC();

    // ---- the monthly files: procurement opening and responsibles
    void GeraAM_ABERLIC();
    // SQL over CADLIC CL: the tendering modalities by the process's own
    // modality text (purchases and services, works, auctions, trading
    // sessions), never a dispensation.
    static QString SQL_Modalidades_Licitacao();
    // SQL over CADLIC CL: the court's modality code of the process's
    // modality text ('0' for a dispensation, a non-competition or any
    // other text).
    static QString SQL_Codigo_Modalidade_Licitacao();
    // SQL over CADLIC CL: the court's kind of a dispensation (1, 4 with a
    // public call) or a non-competition (2, 3 with a public call) by the
    // process's own modality text, 0 for any other process.
    static QString SQL_Tipo_Processo_Licitacao();

    // ---- the monthly files: participants, qualification, judgement, homologation, opinion
    void GeraAM_PARTLIC();
    void GeraAM_JULGLIC();
    void GeraAM_HOMOLIC();
    void GeraAM_PARELIC();

    // ---- the monthly files: price-registration adhesions and waivers
    void GeraAM_REGADESAO();
    void GeraAM_DISPENSA();

    // ---- the monthly files: bank accounts (CTB)
    void GeraAM_CTB();
    // January, before the files' view of the data: a detail that replaces
    // no older one keeps no old funding source (CTB and the cash file read
    // it so). Runs only when CTB is chosen.
    static void Preparar_Fontes_Anteriores_CTB(TModuloGerador& dm);
    // This year's names of the bank checks the CTB file runs; the month is
    // the caller's, the dates alone select.
    void Verificar_Lancamentos_Indevidos() { Verificar_Movimento_Caixa(); }
    void Verificar_Transferencias_Fontes() { Verificar_Transferencia_Fontes(); }
    void Verificar_Movimento_Antes_Abertura(const QString& Entidade, const QString& /*Mes*/,
                                            const QString& DataInicio, const QString& DataFim)
    {
        Verificar_Data_Abertura_Conta(Entidade, DataInicio, DataFim);
    }
    // ---- the monthly files: payments, other write-offs, invoices
    void GeraAM_OPS();
    void GeraAM_AOP();
    void GeraAM_NTF();
    // ---- the monthly files: cash
    void GeraAM_CAIXA();
    // ---- the monthly files: contracts
    void GeraAM_CONTRATOS();
    // ---- the monthly files: agreements received and granted, pension statement
    void GeraAM_CONV();
    void GeraAM_CONGE();
    void GeraAM_DIPR();
    // ---- the monthly files: unpaid commitments of earlier exercises and extra-budget items
    void GeraAM_RSP();
    void GeraAM_EXT();
    // SQL: the old three-digit funding source that the row `alias` kept in
    // its FONTE_TCE_ANT ("01;018" is "118").
    static QString SQL_Fonte_Anterior(const QString& alias);
    // Before the run's view is taken: the month's cancellations of unpaid
    // commitments take the old funding source of their commitment.
    void Preparar_RSP_Fonte_Anterior();
    // January, before the run's view is taken: the entity's extra-budget
    // items, and the revenue and expense accounts booked on them, pass to
    // source 1869000, the old source kept.
    void Preparar_EXT_Fontes_Janeiro();
    // ---- the monthly files: vehicles, debt, LRF data, persons
    void GeraAM_CVC();
    void GeraAM_DDC();
    void GeraAM_DCLRF();
    void GeraAM_IDERP();
    void GeraAM_PESSOA();
    // ---- the monthly files: commitments, liquidations and their annulments
    void GeraAM_EMP();
    // ---- OBRA: the works package
    void GeraOBRA_EXEOBRAS();
    void GeraOBRA_CADOBRAS();
    // A measurement's photo into PathDOCS under the court's name.
    void GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra, const QString& tipoMedicao,
                                       const QString& seqMedicao, const QString& extensao, const TField& foto);

    // ---- DCASP: the accounting statements (the others copied from their
    // stored sheets by the shared frame, on this year's field tables)
    void GeraDCASP_IDE();
    void GeraDCASP_BO();
    void GeraDCASP_BF();
    void GeraDCASP_BP();
    void GeraDCASP_DVP();
    void GeraDCASP_DFC();
    void GeraDCASP_RPSD();
    // ---- the planning instruments (IP)
    void GeraIP_REC();
    void GeraIP_MTFIS();

    // ---- the trial balance (BALANCETE)
    void GeraBALANCETE_FUNDOS();
    // A detail key by this year's rules; `prefeitura`: the run's entity is
    // the city hall (type 24).
    static TChaveContaCorrente Chave_Conta_Corrente(int tipo, const TLerColuna& coluna, const TContextoChave& ctx,
                                                    bool prefeitura);
    TChaveContaCorrente Chave_Detalhe(int tipo, const TLerColuna& coluna, const TContextoChave& ctx) override;
    QString Campos_Conta_Corrente(int tipo, const QString& modo) override;
    // Month 13: the sub-elements the next exercise no longer takes moved to
    // their successors in the run entity's journal, before the balances
    // are rebuilt.
    static void Preparar_Reclassificacao_Tipo20(TModuloGerador& dm);

    // ---- the procurement-notice package (EDITAL)
    // The month's published tenders (:EMPRESA, :INICIO, :FIM), one row per
    // process with its first notice of the month; `apenasObras` keeps works
    // and purchases for works only.
    static QString GeraEDITAL_RALIC_Sql(bool apenasObras);
    void GeraEDITAL_RALIC();
    // The month's published waivers and unenforceabilities (same values),
    // one row per process; `extra` is appended to the selection.
    static QString GeraEDITAL_REDISPI_Sql(const QString& extra);
    void GeraEDITAL_REDISPI();
    // A process's documents beside the package, once while the same process
    // follows (`ultimo` holds the last one exported).
    struct TDocumentosEdital {
        QString numlic, naturezaObjeto, orgao, unidade, exercicio, processo, tipoProcesso, processoKwim,
            tipoCadastro;
        QDate dtRetif;
    };
    void GeraEDITAL_RALIC_Documentos(const TDocumentosEdital& d, QString& ultimo);
    void GeraEDITAL_REDISPI_Documentos(const TDocumentosEdital& d, QString& ultimo);
};
