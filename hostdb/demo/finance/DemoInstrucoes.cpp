#include "hostdb/demo/finance/DemoInstrucoes.h"

#include "hostdb/standins/Sql.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace hostdb {

namespace {

struct TInstrucao {
  int codigo;
  const char* descricao;
  const char* campo;  // CAMPO_MODIFICACAO
  int complemento;    // 1: takes a complement
  const char* tipo;   // TIPO_COMPLEMENTO
  int geraRemessa;
  int atualizaTitulo;
};

constexpr TInstrucao kCatalogo[] = {
    {1, "PEDIDO DE BAIXA", nullptr, 0, nullptr, 1, 0},
    {2, "CONCESSÃO DE ABATIMENTO", "A", 1, "N", 1, 1},
    {6, "ALTERAÇÃO DE VENCIMENTO", nullptr, 1, "D", 1, 1},
    {9, "PROTESTAR", nullptr, 0, nullptr, 1, 0},
    {10, "SUSTAR PROTESTO", nullptr, 0, nullptr, 1, 0},
    {31, "ALTERAÇÃO DE OUTROS DADOS", nullptr, 1, "C", 0, 0},
    {40, "ALTERAÇÃO DE ESPÉCIE DE COBRANÇA", "I", 1, "C", 0, 1},
};

void Instrucao(data::TDatabase& db, const rtl::Variant& titulo, int codigo,
               const std::string& complemento,
               rtl::TDateTime quando, const rtl::Variant& remessa) {
  Exec(db,
       "INSERT INTO ZELTA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER,"
       " CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER, DATA, USUARIO, COMPLEMENTO,"
       " OBSERVACAO, DATA_CRIACAO, USUARIO_CRIACAO, SEQUENCIAL_REMESSA)"
       " VALUES (ZELTA_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL, :C, :T, :D, 1, :COMP, '.', :Q, 'MSILVA',"
       " :R)",
       {{"C", codigo},
        {"T", titulo},
        {"D", rtl::DateOf(quando)},
        {"COMP", complemento},
        {"Q", quando},
        {"R", remessa}});
}

}  // namespace

void CriaInstrucoesDemo(data::TDatabase& db) {
  for (const TInstrucao& i : kCatalogo)
    Exec(db,
         "INSERT INTO ZELTA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO,"
         " CAMPO_MODIFICACAO, COMPLEMENTO, TIPO_COMPLEMENTO, TIPO_MODIFICACAO, GERA_REMESSA,"
         " VISIVEL_TITULO_RECEBER, NECESSITA_APROVACAO, ATUALIZA_TITULO)"
         " VALUES (:C, :D, :M, :COMP, :TIPO, 'S', :G, 1, 0, :A)",
         {{"C", i.codigo},
          {"D", i.descricao},
          {"M", i.campo ? rtl::Variant(std::string(i.campo)) : rtl::Variant()},
          {"COMP", i.complemento},
          {"TIPO", i.tipo ? rtl::Variant(std::string(i.tipo)) : rtl::Variant()},
          {"G", i.geraRemessa},
          {"A", i.atualizaTitulo}});
  // Manual titles of the first company wait for approval before they are collected.
  Exec(db,
       "UPDATE ZELTA_FIN.PARAMETROS SET OBRIG_APROV_RECEBER_MANUAIS = 1 WHERE CODIGO_EMPRESA = 1");
  Exec(db, "UPDATE ZELTA_RH.FUNCIONARIO SET PERMITE_EXCLUIR_INSTRUCOES = 1");

  const rtl::Variant titulo = Scalar(db,
                                     "SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM"
                                     " ZELTA_FIN.TITULO_RECEBER WHERE ORIGEM = 'F'"
                                     " AND DATA_BAIXA IS NULL");
  if (titulo.IsNull()) return;
  const rtl::TDateTime agora = db.Now();
  const std::int64_t remessa = NextVal(db, "ZELTA_FIN.SQ_REMESSA");
  Exec(db,
       "INSERT INTO ZELTA_FIN.REMESSA (SEQUENCIAL_REMESSA, NUMERO_REMESSA, DATA_REMESSA,"
       " CODIGO_BANCO) SELECT :R, 118, :D, CODIGO_BANCO FROM ZELTA_FIN.TITULO_RECEBER"
       " WHERE SEQUENCIAL_TITULO_RECEBER = :T",
       {{"R", remessa}, {"D", rtl::DateOf(agora) - 2}, {"T", titulo}});
  Instrucao(db, titulo, 9, ".", agora - 3, remessa);
  Instrucao(db, titulo, 6, rtl::FormatDateTime("dd/mm/yyyy", rtl::DateOf(agora) + 30), agora - 2.5,
            remessa);
  Instrucao(db, titulo, 31, "Cobrar após contato", agora - 1, rtl::Variant());
}

}  // namespace hostdb
