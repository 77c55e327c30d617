-- The city hall's accounting of May 2024 as the monthly package reads it.
-- The allocations of the annexes get a functional code in the system's
-- pattern and the FUNDEB allocations their expense class with its dots
-- (the detail 00 where the undotted code had none, so that the personnel
-- annex, which reads the classes it knows, sums the same); the collection
-- account is reconciled with the bank up to the FUNDEB yield of 31 May,
-- still open with its document number; the consortium's apportionment is
-- a commitment of the month liquidated by the accountant; the payables of
-- 2023 of the FUNDEB are in the payables' preview.
UPDATE DESDIS SET CFPRO = FUNCAO || '.' || SUBFUNCAO || '.' || PROGRAMA || '.2001.0000'
WHERE EMPRESA = 1 AND EXTRA = 'N' AND CFPRO IS NULL AND FUNCAO IS NOT NULL;
UPDATE DESDIS SET CFPRO = '04.122.0002.2001.0000' WHERE EMPRESA = 1 AND EXTRA = 'N' AND CFPRO IS NULL;
UPDATE DESDIS SET CATEC = '3.1.90.11.00' WHERE FICHA IN (7811, 7812);
UPDATE DESDIS SET CATEC = '4.4.90.52.00' WHERE FICHA = 7813;
UPDATE DESDIS SET CATEC = '3.3.90.30.00' WHERE FICHA = 7814;

UPDATE ORDCAI SET DTCONCILIA = DTLAN WHERE CONTA = 4901 AND REG <> 4906;
UPDATE ORDCAI SET CHEQN = '000531' WHERE REG = 4906;

INSERT INTO ORDENPER (PK_ORDENPER, DB, EMPRESA, TIPO_OPERACAO, PERINICI, PERFINAL, CODLO, CPF, CODPER, AUTORIZADOR_NOME)
VALUES (4901, 1, 1, '2', '2024-01-01', '2024-12-31', '02.01', '111.444.777-35', 4901, 'HELENA MARQUES COSTA');
UPDATE VIEWLIQ SET NUMSUB = 1, LIQSEQ_ORDCRONOL = 1, CODPER = 4901 WHERE PKEMP = 4901;

-- Persons are kind '02', companies '01', as the files' document types read them.
UPDATE DESFOR SET CODTIP = '01' WHERE CODIF IN (4801, 4805);
UPDATE DESFOR SET CODTIP = '02' WHERE CODIF IN (4802, 4803, 4804);

INSERT INTO TCE_RESTOS (ID, DB, TIPO_REGISTRO, ENTIDADE, NRO_EMP_KWIM, EXERCICIO_EMP, DATA_EMP, UNIDADE_TCE,
                        UNIDADE_ORIGEM_TCE, NRO_EMP_TCE, DOTACAO_ORIGEM, VALOR_ORIGEM_EMP, SALDO_ANT_PROC, SALDO_ANT_NPROC,
                        TIPODOC_CREDOR, NRODOC_CREDOR)
VALUES (0, 1, '10', 1, 7815, 2023, '2023-12-18', '02001', '02001', '7815', '12.361.0012.2001.0000', 9800, 9800, 0, '1',
        '529.982.247-25');
