-- The deductions of an allocation, looked up per allocation by the
-- procedures that total revenue for a period (the other movement indexes
-- are in 300).
CREATE INDEX IX_RECEIT_FICHADEDUZ ON RECEIT (FICHADEDUZ);
