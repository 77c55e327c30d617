#pragma once
// The 2026 generator's data module: the run dispatcher, the database
// preparation and the year's own writers of the court files (GeraAM_IDE
// ...), each in a source file named after its file; the profile's rows name
// them and the shared writers.
#include "core/FuncoesBD.h"
#include "generators/common/arquivos/EDITAL/ABERLIC/AberturaEdital.h"
#include "generators/common/motor/TLeituraConsistente.h"
#include "generators/common/modulo/TModuloGerador.h"
#include "platform/decimal/Decimal.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class IKXFileManager;
class TField;

class TdmGERA2026 : public TModuloGerador {
public:
    TdmGERA2026();
    // On another profile than the year's, which must outlive the module: a
    // test's changed copy of it.
    explicit TdmGERA2026(const TPerfilAno& perfil);
    ~TdmGERA2026() override;

    // The generation types, by their index in the type combo.
    enum TTipo { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA, tBASICO };

    // The opening file's works rows.
    TDataSetAux aux10;
    TClientDataSet& cds10 = aux10.cds;

    // ---- set by confirmar for the writers
    std::unique_ptr<QStringList> listaItensRemessa;
    std::unique_ptr<QStringList> listaFornRemessa;

    // The run; false when a validation or a pre-check stopped it
    // (ComponenteFocus then names the control to focus).
    bool confirmar(int Entidade, bool AControleNovo, int AForcarTipoCadastro,
                   const QString& ACaminhoArquivoOriginal, const QString& AAmbiente);


    // This year's table logs no type, so the window asks it before a run.
    static QString PegaTipoOrgao(int tipo);

    // ---- the planning-instruments writers: budget expenditure and revenue
    void GeraIP_DSP();
    // The DSP lines (by the key of their code, function, sub-function,
    // program, action and unit) that a municipal amendment is spent on; none
    // when the amendments cannot be read.
    QSet<QString> Emendas_Municipais_IP();
    // Those of the running DSP, read at its first line, once the lines are
    // numbered.
    std::optional<QSet<QString>> emendasIP;

    // ---- the trial balance's current accounts by this year's rules, without a module
    static TChaveContaCorrente Chave_Conta_Corrente(int tipo, const TLerColuna& coluna, const TContextoChave& ctx);
    static std::optional<TConsultaContaCorrente> Consulta_Conta_Corrente(int tipo, bool atual);
    QString Campos_Conta_Corrente(int tipo, const QString& modo) override;

    // ---- the monthly follow-up writers
    void GeraAM_IDE();
    void GeraAM_ORGAO();
    void GeraAM_CONTRATOS();
    void GeraAM_EMP();
    void GeraAM_AOC();
    void GeraAM_CTB();
    // The December listing of the bank accounts (rows of `contas`) as a PDF.
    void Rel_ContaBancaria(TClientDataSet& contas, const QString& arquivo);
    void GeraAM_OPS();
    void GeraAM_DCLRF();
    void GeraAM_METAREAL();
    void GeraAM_CONGE();
    void GeraAM_NTF();
    static int GeraAM_NTF_CodigoUF(const QString& uf);
    void GeraAM_CVC();
    void GeraDCASP_BF();

    // ---- the trial-balance and accounting-statements writers
    void GeraBALANCETE_FUNDOS();
    // ---- the planning-instruments writers: units, programs, actions
    void GeraIP_PRO();
    void GeraIP_AMP();
    // ---- the program-inclusion writers
    void GeraAIP_INCAMP();
    // ---- the identification files of the other packages
    void GeraBALANCETE_IDE();
    void GeraEDITAL_IDE();
    void GeraBASICO_IDE();
    // ---- the planning bodies and laws
    void GeraIP_LPP();
    void GeraIP_LDO();

    // ---- the procurement notices: the rules every process record shares
    // SQL over CADLIC CL: before 2024 only what no adhesion brought (CARONA
    // 'N' or blank), from 2024 on all; a blank year is no year, left out.
    static QString SQL_Regra_Carona();
    // ---- the procurement-notice writers
    void GeraEDITAL_REGLIC();
    void GeraEDITAL_ABERLIC();
    // The opening file's detail records (batches, items, quotes, works):
    // their selections, opened before the process loop, and one process's
    // records with the values its record 10 worked out.
    using TProcessoAberlic = Abertura::TProcesso;
    void Abrir_Detalhes_ABERLIC();
    void Gravar_Detalhes_ABERLIC(const TProcessoAberlic& p);
    // SQL condition: the tendering processes the opening file carries
    // (aliases of CADLIC and MODLIC): notice dated, a modality that tenders,
    // an earlier exercise's only when not an adhesion.
    void GeraEDITAL_PARTLIC();
    void GeraEDITAL_JULGLIC();
    void GeraEDITAL_PARELIC();
    void GeraEDITAL_HOMOLIC();
    void GeraEDITAL_HABLIC();
    void GeraEDITAL_EVIC();
    // One event record, with what its term's name is made of; `inicial`: a
    // previous exercise's process of the initial EVIC submission.
    struct TEventoEvic {
        QString numlic, tipoArquivo, motivo, orgao, unidade, unidadeConsorcio, exercicio, processo, tipoProcesso;
        bool inicial = false;
    };
    // The annulment or revocation term of the event, saved into PathDOCS;
    // a missing one is logged.
    void GeraEDITAL_EVIC_Documentos(const TEventoEvic& e);
    void GeraEDITAL_REGADESAO();
    void GeraEDITAL_DISPENSA();
    // The terms of the initial EVIC submission, read on the previous
    // exercise's database while the event file is written.
    TDataSetAux anexosAnt;
    TClientDataSet& QAnexosAnt = anexosAnt.cds;

    // ---- the works package: a consortium's tender file
    void GeraOBRA_LICOBRAS();
    // ---- the works package: the works register file and its measurement documents
    void GeraOBRA_CADOBRAS();
    // Where the measurement documents come from, chosen by confirmar.
    enum TUsaAnexosCadObra { uaNaoUsa, uaFileManager, uaPelunaro };
    TUsaAnexosCadObra FUsaAnexos = uaNaoUsa;
    // The user's rights on the attachment store (option "ANEXOSKX").
    TPermissaoUsuarioKWIM FPermissaoUsuario;
    // The attachment store of the works whose document is being fetched;
    // none unless Recuperar_Anexos_Obra prepared one for that works.
    std::shared_ptr<IKXFileManager> FKXFileManager;
    TClientDataSet CdsGetArquivoFileManager;
    // FKXFileManager for one works (the current one always goes first);
    // `mensagem` empty when it was prepared, else why it was not.
    void Recuperar_Anexos_Obra(QString& mensagem, int numeroObra, qint64 chaveObra);
    // The works' root folder in the attachment store.
    void Nome_Pasta_Anexos_Obra(int numeroObra, QString& nome, qint64 chaveObra);

    // ---- helpers of the writers
    // The contracts file's inspectors.
    void Gravar_Fiscais_Contratos();

    // Validar_CO_Fonte by this year's table, without a module.
    static QString Validar_CO_Fonte(const QString& fonte, const QString& co);
    // The agreement and credit-operation rules by this year's lists, without a module.
    static QString SQL_Fonte_Convenio(const QString& alias);
    static bool Obrigatorio_Fonte_Convenio(const QString& fonte, QString& mensagem);
    static QString SQL_Fonte_OperacaoCredito(const QString& alias);
    static bool Obrigatorio_Fonte_OperacaoCredito(const QString& fonte, QString& mensagem);

protected:
    std::vector<TClientDataSet*> Datasets_Filtraveis() override;

private:

    // The process whose documents the opening file exported last.
    QString m_ultimoDocumentoAberlic;
    // The registration checks' connections, held open from the opening
    // file's first coordinate check to the file's end.
    std::shared_ptr<void> m_verificacoesMantidas;
    // The event file's connection to the previous exercise, once looked for.
    std::shared_ptr<TFDConnection> m_conexaoAnteriorEvic;
    bool m_anteriorEvicProcurada = false;
    // The photos and the bulletin of CdsAux3's measurement (works code
    // `codObra`), each fetched from the run's source and saved once per name.
    void GeraOBRA_CADOBRAS_DocumentosMedicao(const QString& codObra);
    // One measurement document saved into PathDOCS (the blob when it is
    // not null, else the stream); nothing without content.
    void GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra, const QString& tipoMedicao,
                                       const QByteArray* stream, const TField* blob, const QString& extensao,
                                       const QString& seqMedicao);
    void GeraOBRA_CADOBRAS_BoletimMedicao(const QString& codigoSicom, const QString& codObra,
                                          const QString& tipoMedicao, const QByteArray* stream, const TField* blob,
                                          const QString& extensao, const QString& seqMedicao);
    // The measurement documents this works file saved, by file name, with the
    // measurement each came from: a works of two contracts names the same
    // measurement twice, and its second pass must not undo the first.
    std::map<QString, QString> m_documentosMedicao;
};
