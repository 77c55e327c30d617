-- Demo: the budget alterations of April 2026. Law 1.280/2026 opens a
-- supplementary credit for primary health care by annulling part of the
-- administration's appropriation (decree 0031/2026, published in the
-- official gazette), and law 1.281/2026 raises the supplementation limit.
INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, TIPOLEI, TIPOCREDITO, ARTIGO, JUSTIFICATIVA, VL_AUTORIZADO)
VALUES (3, 1, '1280', '2026-04-08', 'LAO', '1', '1', 'Fica o Poder Executivo autorizado a abrir crédito suplementar de até R$ 120.000,00 para a atenção básica em saúde.', 120000);
INSERT INTO AUTORCAM (PK_AUTORCAM, DB, LEI, DTLEI, TIPOLEI, TIPOCREDITO, ARTIGO, JUSTIFICATIVA, AUTPERC)
VALUES (4, 1, '1281', '2026-04-08', 'AOP', '1', '2', 'Fica alterado para 25% o limite de suplementação da lei orçamentária anual de 2026.', 25);
ALTER SEQUENCE GEN_AUTORCAM RESTART WITH 4;

-- The accounts: primary health care and the administration's services.
INSERT INTO TABUNIDADE (CODLO, DB, CODTCE, PODER, ORGAO, UNIDADE, NOME)
VALUES ('04.01', 1, '04001', '02', '04', '01', 'FUNDO MUNICIPAL DE SAÚDE');
INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EXTRA, EMPRESA, CODLO, CFPRO, CATEC, DOTAC, FONINDUSO, FONGRUPO, FONCODIGO,
                    FONRO, ORGAO, UNIDADE)
VALUES (201, 201, 1, 'N', 1, '04.01', '10.301.0010.2040.0000', '3.3.90.39.99', 350000, '1', '500', '000', '1002', '04',
        '01');
INSERT INTO DESDIS (FICHA, PK_DESDIS, DB, EXTRA, EMPRESA, CODLO, CFPRO, CATEC, DOTAC, FONINDUSO, FONGRUPO, FONCODIGO,
                    FONRO, ORGAO, UNIDADE)
VALUES (202, 202, 1, 'N', 1, '02.01', '04.122.0002.2005.0000', '3.3.90.39.99', 180000, '1', '500', '000', '1002', '02',
        '01');

INSERT INTO CADDECRETO (PK_CADDECRETO, DB, DECRETONUM, DECRETOTIPO, TIPO_DECRETO, DTLAN, DATAPUB, VEICPUB, HIST, LEI, DTLEI)
VALUES (1, 1, '0031', 'D', '01', '2026-04-13', '2026-04-14', 'DIÁRIO OFICIAL DOS MUNICÍPIOS MINEIROS',
        'Abre crédito suplementar de R$ 45.000,00 para a manutenção da atenção básica em saúde, com recursos da anulação parcial de dotação da administração geral.',
        1280, '2026-04-08');
INSERT INTO DESALD (NLANC, DB, FICHA, VALOR, DTLAN, FK_DECRETO, FK_DESDIS, CODPAR, IE)
VALUES (1, 1, 201, 45000, '2026-04-13', 1, 201, '1', 1);
INSERT INTO DESALD (NLANC, DB, FICHA, VALOR, DTLAN, FK_DECRETO, FK_DESDIS, CODPAR, IE)
VALUES (2, 1, 202, -45000, '2026-04-13', 1, 202, '1', 1);
