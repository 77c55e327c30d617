#pragma once
// The 2024 generator's data module: the run dispatcher, the database
// preparation and the year's own writers of the court files (GeraAM_IDE
// ...), each in a source file named after its file; the profile's rows name
// them and the shared writers.
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>

// The persons and products the monthly files cite (TListasRemessa) are read
// by the persons and items files, which the run calls last.
class TdmGERA2024 : public TModuloGerador, public TListasRemessa {
public:
    TdmGERA2024();
    // On another profile than the year's, which must outlive the module: a
    // test's changed copy of it.
    explicit TdmGERA2024(const TPerfilAno& perfil);
    ~TdmGERA2024() override;

    // The generation types, by their index in the type combo.
    enum TTipo { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA };

    // ---- set by the window before a run: AtualizarSaldosAntes (the trial
    // balance's months before mesAtu rebuilt first), the base's, which the
    // rebuild reads.

    // The run; false when a validation or a pre-check stopped it
    // (ComponenteFocus then names the control to focus).
    bool confirmar(int Entidade);


    // This year's table logs no type, so the window asks it before a run.
    static QString PegaTipoOrgao(int tipo);


public:

    // This year's names of the bank checks the CTB file runs; the month is
    // the caller's, the dates alone select.
    void Verificar_Lancamentos_Caixa() { Verificar_Movimento_Caixa(); }
    void Verificar_Abertura_Conta(const QString& Entidade, const QString& /*Mes*/, const QString& DataInicio,
                                  const QString& DataFim)
    {
        Verificar_Data_Abertura_Conta(Entidade, DataInicio, DataFim);
    }
    static QString Descrever_Tipo_Movimentacao(const QString& codigo) { return Descricao_Tipo_Movimentacao(codigo); }

    // ---- the monthly follow-up writers
    void GeraAM_IDE();
    void GeraAM_ORGAO();
    void GeraAM_AOC();
    void GeraAM_CTB();
    // The December listing of the accounts whose bank statements go with the package.
    void Rel_ContaBancaria(TClientDataSet& contas, const QString& arquivo);
    void GeraAM_CONTRATOS();
    void GeraAM_CONV();
    void GeraAM_CAIXA();
    void GeraAM_ABERLIC();
    void GeraAM_RESPLIC();
    void GeraAM_PARTLIC();
    void GeraAM_HABLIC();

    // ---- the procurement files
    // SQL over MODLIC ML: the tendering modalities, never a contest or a
    // dispensation.
    static QString SQL_Modalidades_Licitacao();
    void GeraAM_JULGLIC();
    void GeraAM_HOMOLIC();
    void GeraAM_PARELIC();
    void GeraAM_REGADESAO();
    void GeraAM_DISPENSA();
    void GeraAM_EMP();
    void GeraAM_RSP();
    void GeraAM_CONGE();

    // ---- the procurement-notice package
    void GeraEDITAL_IDE();
    void GeraEDITAL_RALIC();
    // The published tenders of the month (:EMPRESA, :INICIO, :FIM), one row
    // per process with its latest notice of the month; `apenasObras` keeps
    // works and purchases for works only.
    static QString GeraEDITAL_RALIC_Sql(bool apenasObras);
    struct TDocumentosEdital {
        QString numlic, naturezaObjeto, orgao, unidade, exercicio, processo, processoKwim, tipoCadastro;
        QDate dtRetif;
    };
    // The process's documents into PathDOCS, once per file (`ultimo`).
    void GeraEDITAL_RALIC_Documentos(const TDocumentosEdital& d, QString& ultimo);

    // ---- written last, from the lists above
    void GeraAM_PESSOA();
    void GeraAM_NTF();
    void GeraAM_CVC();
    void GeraAM_EXT();
    void GeraAM_OPS();
    void GeraAM_AOP();
    void GeraAM_DDC();
    void GeraAM_DCLRF();
    void GeraAM_DIPR();
    void GeraAM_IDERP();
    // The accounting statements and the payables without cash, from the
    // year's tables.
    void GeraDCASP_BO();
    void GeraDCASP_BF();
    void GeraDCASP_BP();
    void GeraDCASP_DVP();
    void GeraDCASP_DFC();
    void GeraDCASP_RPSD();

    // ---- the procurement-notice package: the waivers and unenforceabilities
    void GeraEDITAL_REDISPI();
    // The month's published waivers (:EMPRESA, :INICIO, :FIM), one row per
    // process; `extra` is appended to the selection.
    static QString GeraEDITAL_REDISPI_Sql(const QString& extra);
    // The process's documents beside the package, once per process in the file.
    void GeraEDITAL_REDISPI_Documentos(const QString& numlic, const QString& naturezaObjeto, const QString& orgao,
                                       const QString& unidade, const QString& exercicio, const QString& processo,
                                       const QString& tipoProcesso, const QString& processoKwim,
                                       const QString& tipoCadastro, const QDate& dtRetif);

    // ---- the works package
    void GeraOBRA_IDE();
    void GeraOBRA_PESSOA();
    void GeraOBRA_EXEOBRAS();
    void GeraOBRA_CADOBRAS();
    // Saves one measurement's photo into PathDOCS under the court's name.
    void GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra, const QString& tipoMedicao,
                                       const QString& seqMedicao, const QString& extensao, const TField& foto);

    // The planning-instruments package.
    void GeraIP_RFIS();

    // The trial-balance package (BALANCETE).
    void GeraBALANCETE_IDE();

    // The trial balance's detail key of a type by this year's rules.
    static TChaveContaCorrente Chave_Conta_Corrente(int tipo, const TLerColuna& coluna, const TContextoChave& ctx);
    QString Campos_Conta_Corrente(int tipo, const QString& modo) override;
    // Unlike 2025: a type-22 detail line is not checked.
    void Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha) override;

private:
    // The last process whose documents the waivers' file exported.
    QString m_ultimoDocumentoREDISPI;
};
