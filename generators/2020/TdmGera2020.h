#pragma once
// The 2020 generator's data module: the run dispatcher and the year's own
// writers of the court files (GeraAM_IDE ...), each in a source file named
// after its file; the profile's rows name them and the shared writers.
#include "generators/common/modulo/TListasRemessa.h"
#include "generators/common/modulo/TModuloGerador.h"

#include <QString>
#include <QStringList>

// The persons and products the monthly files cite (TListasRemessa) are read
// by the persons and items files, which the run calls last.
class TdmGera2020 : public TModuloGerador, public TListasRemessa {
public:
    TdmGera2020();
    // On another profile than the year's, which must outlive the module: a
    // test's changed copy of it.
    explicit TdmGera2020(const TPerfilAno& perfil);
    ~TdmGera2020() override;

    // The generation types, by their index in the type combo.
    enum TTipo { tIP, tAIP, tAM, tBALANCETE, tDCASP, tEDITAL, tOBRA };

    // The run; false when a validation or a pre-check stopped it
    // (ComponenteFocus then names the control to focus).
    bool confirmar(int Entidade);

    // ---- A

    // ---- B

    // ---- C1
    void GeraAM_REGLIC();
    void GeraAM_ABERLIC();
    void GeraAM_HABLIC();
    // Once per row of the placeholder selection (the entity of code 0): a
    // record the suite holds no source for.
    void Para_Cada_Sem_Origem(const std::function<void()>& porLinha);

    // ---- C2

    // ---- E
    // The agreements received (CONV) and granted (CONGE).
    void GeraAM_CONV();
    void GeraAM_CONGE();

    // ---- F
    void GeraAM_CTB();
    void GeraAM_CVC();

    // ---- G
    void GeraAM_EMP();
    void GeraAM_RSP();
    void GeraAM_LQD();
    void GeraAM_ALQ();

    // ---- H
    void GeraAM_AOP();

    // ---- IP

    // ---- AIP

    // ---- BALANCETE
    // The trial balance: its details without CO parts, this year's own types
    // (11, 16, 17, 22, 24, 28; none beyond 28), the earlier commitments of
    // GAVRO_RESTOS.XML and January 2020's change of sources.
    QString Consulta_Fundo_Saldos() const override;
    TChaveContaCorrente Chave_Detalhe(int tipo, const TLerColuna& coluna, const TContextoChave& ctx) override;
    std::optional<TConsultaContaCorrente> Consulta_Detalhe(int tipo, bool atual) override;
    QString Campos_Conta_Corrente(int tipo, const QString& modo) override;
    void Validar_Linha_Conta_Corrente(const QString& tipo, const QString& linha) override;
    bool Restos_Abertos() override;
    TRestosAbertos Restos_Da_Conta() override;
    bool Buscar_Resto(const QString& ndoc, const QString& ano, TResto& resto) override;
    void Iniciar_Mes_Saldos() override;
    void Lancar_Detalhe(const TLancamentoDetalhe& l) override;
    // January 2020: the previous exercise's type-14 detail of a commitment
    // whose closing balance kept one of the old sources, empty when none or
    // when the commitment has an opening entry of its own in those sources.
    QString Detalhe_Fonte_Anterior(const QString& conta, const QString& chave, const QString& numero,
                                   const QString& ano) const;
    // Read at January 2020's start from the previous exercise's database:
    // its closing details with a balance (account, type, detail), and this
    // exercise's opening entries of type-14 commitments in the old sources'
    // groups (account, number, year); `fontesAnteriores` when it was found.
    bool fontesAnteriores = false;
    std::vector<QStringList> detalhesEncerramentoAnterior, aberturasFontesAnteriores;

    // ---- DCASP

    // ---- EDITAL
    // The identification of the notices and the works: the city hall's CNPJ,
    // `depois` after the reserved text.
    void Gravar_Identificacao_Prefeitura(const QString& depois);
    void GeraEDITAL_IDE();
    void GeraEDITAL_RALIC();
    void GeraEDITAL_REDISPI();

    // ---- OBRA
    void GeraOBRA_IDE();
    void GeraOBRA_EXEOBRAS();
    void GeraOBRA_CADOBRAS();
};
