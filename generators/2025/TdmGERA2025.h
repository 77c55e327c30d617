#pragma once
// The 2025 generator's data module: the run dispatcher, the database
// preparation and the writers of the court files, one member per file
// (GeraAM_IDE ...). A writer whose file is the same as another year's calls
// the shared writer; the year's own ones sit in a source file named after
// their file.
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <QStringList>
#include <memory>

class TdmLogErros;

class TdmGERA2025 : public TModuloGerador {
public:
    TdmGERA2025();
    // On another profile than the year's, which must outlive the module: a
    // test's changed copy of it.
    explicit TdmGERA2025(const TPerfilAno& perfil);
    ~TdmGERA2025() override;

    // The generation types, by their index in the type combo.
    enum TTipo { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA, tBASICO };

    // ---- set by the window before a run: AtualizarSaldosAntes (the trial
    // balance's months before mesAtu rebuilt first).

    // The run; false when a validation or a pre-check stopped it
    // (ComponenteFocus then names the control to focus).
    bool confirmar(int Entidade, bool AControleNovo, const QString& AAmbiente, const QString& ACaminhoArquivoOriginal,
                   int AForcarTipoCadastro);

    using TEscritor = void (TdmGERA2025::*)();
    // The type's writer of a file code (null: a file this module does not
    // write yet); the run calls them in the profile's order.
    static TEscritor Escritor(int tipo, const QString& codigo);
    TEscritorTipo Escritor_Do_Ano(int tipo, const QString& codigo) override
    {
        if (const TEscritor gera = Escritor(tipo, codigo))
            return [this, gera] { (this->*gera)(); };
        return {};
    }

    // This year's table logs no type, so the window asks it before a run.
    static QString PegaTipoOrgao(int tipo);

    // ---- the monthly follow-up writers
    void GeraAM_IDE();
    void GeraAM_ORGAO();
    void GeraAM_CONSOR();
    void GeraAM_CONV();
    void GeraAM_CTB();
    // The December listing of the bank accounts (rows of `contas`) as a PDF.
    void Rel_ContaBancaria(TClientDataSet& contas, const QString& arquivo);
    // This year's names of the bank checks the CTB file runs.
    void Verificar_Lancamentos_Indevidos() { Verificar_Movimento_Caixa(); }
    // The month is the caller's; the dates alone select.
    void Verificar_Movimento_Antes_Abertura(const QString& Entidade, const QString& /*Mes*/,
                                            const QString& DataInicio, const QString& DataFim)
    {
        Verificar_Data_Abertura_Conta(Entidade, DataInicio, DataFim);
    }
    void GeraAM_CONCIBANC();
    void GeraAM_PAREC();
    void GeraAM_REC();
    void GeraAM_ARC();
    void GeraAM_LAO();
    void GeraAM_AOC();
    void GeraAM_CONTRATOS();
    void GeraAM_EXT();
    void GeraAM_AEX();
    void GeraAM_OPS();
    void GeraAM_AOP();
    void GeraAM_OBELAC();
    void GeraAM_AOB();
    void GeraAM_NTF();
    static int GeraAM_NTF_CodigoUF(const QString& uf);
    void GeraAM_CVC();
    void GeraAM_CAIXA();
    void GeraAM_CUTE();
    void GeraAM_EMP();
    void GeraAM_ANL();
    void GeraAM_RSP();
    void GeraAM_LQD();
    void GeraAM_ALQ();
    void GeraAM_PROC();
    void GeraAM_PARPPS();
    void GeraAM_DCLRF();
    void GeraAM_CRONEM();
    void GeraAM_METAREAL();
    void GeraAM_IDERP();
    void GeraAM_CONGE();
    void GeraAM_TCE();
    void GeraAM_DIPR();
    void GeraAM_CONSID();

    // ---- the trial-balance writers
    void GeraBALANCETE_IDE();
    void GeraBALANCETE_FUNDOS();
    void GeraBALANCETE_BALANCETE();
    void GeraBALANCETE_CONSID();
    // The trial balance's current accounts by this year's rules, without a module.
    static TChaveContaCorrente Chave_Conta_Corrente(int tipo, const TLerColuna& coluna, const TContextoChave& ctx);
    static std::optional<TConsultaContaCorrente> Consulta_Conta_Corrente(int tipo, bool atual);
    QString Campos_Conta_Corrente(int tipo, const QString& modo) override;
    // ---- the procurement notices
    void GeraEDITAL_IDE();
    // SQL over CADLIC CL: before 2024 only what no adhesion brought (CARONA
    // 'N' or blank), from 2024 on all; a blank year is no year, left out.
    static QString SQL_Regra_Carona();
    void GeraEDITAL_REGLIC();
    void GeraEDITAL_ABERLIC();
    void GeraEDITAL_RESPLIC();
    void GeraEDITAL_PARTLIC();
    void GeraEDITAL_JULGLIC();

    // ---- the planning-instruments writers
    void GeraIP_IDE();
    void GeraIP_ORGAO();
    void GeraIP_LPP();
    void GeraIP_LOA();
    void GeraIP_LDO();
    void GeraIP_UOC();
    void GeraIP_PRO();
    void GeraIP_AMP();
    void GeraIP_DSP();
    void GeraIP_REC();
    void GeraIP_MTFIS();
    void GeraIP_RFIS();
    void GeraIP_MTBIARREC();
    void GeraIP_CONSID();
    void GeraEDITAL_HABLIC();
    void GeraEDITAL_HOMOLIC();
    void GeraEDITAL_PARELIC();
    void GeraEDITAL_REGADESAO();
    void GeraEDITAL_DISPENSA();
    void GeraEDITAL_CONSID();
    // ---- the program-inclusion writers
    void GeraAIP_IDE();
    void GeraAIP_INCPRO();
    void GeraAIP_INCAMP();
    void GeraAIP_IUOC();
    void GeraAIP_INCUTE();
    void GeraAIP_CONSID();
    // ---- the accounting-statement writers
    void GeraDCASP_IDE();
    void GeraDCASP_BO();
    void GeraDCASP_BF();
    void GeraDCASP_BP();
    void GeraDCASP_DVP();
    void GeraDCASP_DFC();
    void GeraDCASP_RPSD();
    // ---- the works package
    void GeraOBRA_IDE();
    void GeraOBRA_LICOBRAS();
    void GeraOBRA_EXEOBRAS();
    void GeraOBRA_CADOBRAS();
    // One measurement photo saved into PathDOCS and counted (nothing when
    // `foto` is null).
    void GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra, const QString& tipoMedicao,
                                       const QString& seqMedicao, const QString& extensao, const TField& foto);
    // ---- the basic-registration package
    void GeraBASICO_IDE();
    void GeraBASICO_PESSOA();
    void GeraBASICO_ITEM();
};
