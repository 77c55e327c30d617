#pragma once
// The 2025 generator's data module: the run dispatcher, the database
// preparation and the year's own writers of the court files (GeraAM_IDE
// ...), each in a source file named after its file; the profile's rows name
// them and the shared writers.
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

    // This year's table logs no type, so the window asks it before a run.
    static QString PegaTipoOrgao(int tipo);

    // ---- the monthly follow-up writers
    void GeraAM_IDE();
    void GeraAM_ORGAO();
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
    void GeraAM_AOC();
    void GeraAM_CONTRATOS();
    void GeraAM_OPS();
    void GeraAM_NTF();
    void GeraAM_CVC();
    void GeraDCASP_BF();
    void GeraAM_EMP();
    void GeraAM_DCLRF();
    void GeraAM_CONGE();

    // ---- the trial-balance writers
    void GeraBALANCETE_IDE();
    // The trial balance's current accounts by this year's rules, without a module.
    static TChaveContaCorrente Chave_Conta_Corrente(int tipo, const TLerColuna& coluna, const TContextoChave& ctx);
    static std::optional<TConsultaContaCorrente> Consulta_Conta_Corrente(int tipo, bool atual);
    QString Campos_Conta_Corrente(int tipo, const QString& modo) override;
    // ---- the procurement notices
    // A run without the new submission control reads the older one
    // (GAVRO_CONTROLE_EDITAL): its processes, its counts and its rows'
    // registration types (edital/ControleAntigo.cpp).
    bool Controle_Edital_Antigo() const override;
    TControleContado Controle_Contado() const override;
    using TModuloGerador::Abrir_Controle_Edital;
    void Abrir_Controle_Edital(const QString& arquivo, const TControleAntigo& antigo) override;
    QString Tipo_Cadastro_Edital_Linha(const QString& doProcesso, bool reenvio) override;
    void GeraEDITAL_IDE();
    // SQL over CADLIC CL: before 2024 only what no adhesion brought (CARONA
    // 'N' or blank), from 2024 on all; a blank year is no year, left out.
    static QString SQL_Regra_Carona();
    void GeraEDITAL_REGLIC();
    void GeraEDITAL_ABERLIC();
    void GeraEDITAL_PARTLIC();
    void GeraEDITAL_JULGLIC();
    void GeraEDITAL_HABLIC();
    void GeraEDITAL_HOMOLIC();
    void GeraEDITAL_PARELIC();
    void GeraEDITAL_REGADESAO();
    void GeraEDITAL_DISPENSA();

    // ---- the works package
    void GeraOBRA_LICOBRAS();
    void GeraOBRA_CADOBRAS();
    // One measurement photo saved into PathDOCS and counted (nothing when
    // `foto` is null).
    void GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra, const QString& tipoMedicao,
                                       const QString& seqMedicao, const QString& extensao, const TField& foto);
    // ---- the basic-registration package
    void GeraBASICO_IDE();
    void GeraBASICO_PESSOA();
};
