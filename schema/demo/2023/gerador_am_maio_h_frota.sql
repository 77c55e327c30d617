-- The administration's new car of May 2023 belongs by its cost centre to
-- the administration's budget unit 02001, which the 2023 vehicles file
-- names in each of its records. (Named to run after the May rows it
-- completes.)
UPDATE TABUNIDADE SET PK_TABUNIDADE = 4981 WHERE CODLO = '02.01' AND PK_TABUNIDADE IS NULL;
UPDATE CENTROCUSTO SET FK_TABUNIDADE = 4981 WHERE CODCCUSTO = 4981;
