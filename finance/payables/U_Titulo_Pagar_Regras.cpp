// The defaults every new payable gets and the checks it passes before it is posted, whichever
// window inserts it (inbound invoice, returns wizard, the payable detail window).
#include <cmath>
#include <string>

#include "finance/payables/ConsultaPagar.h"
#include "finance/payables/NotaEntradaDetalhe.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "frame/routines/Mensagens.h"
#include "frame/routines/U_ZELTA.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TJanelaNotaEntradaDetalhe* F_Nota_Entrada_Detalhe_Novo = nullptr;

namespace {

std::string Texto(const rtl::Variant& v) {
  return v.IsNull() ? std::string() : v.AsString();
}
double Numero(const rtl::Variant& v) {
  return v.IsNull() ? 0.0 : v.AsFloat();
}

[[noreturn]] void Para(TTipoMensagem tipo, const std::string& texto) {
  MostraEPara({tipo, "", texto});
}

// A control of the detail window takes the focus when it can.
void Foca(TWinControl* controle) {
  if (controle && controle->CanFocus()) controle->SetFocus();
}

}  // namespace

// ------------------------------------------------------------------ defaults

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(data::TDataSet& d) {
  auto campo = [&d](const char* nome) { return d.FieldByName(nome); };
  campo("SEQUENCIAL_TITULO_PAGAR")->SetAsInteger(ProximoSequencial("ZELTA_FIN.SQ_TITULO_PAGAR"));

  const rtl::Variant atual = EmpresaAtual();
  rtl::Variant empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value();
  if (Numero(empresa) == 0) empresa = atual;
  campo("CODIGO_EMPRESA")->SetValue(empresa);
  campo("RAZAO_SOCIAL_EMPRESA")
      ->SetValue(BuscaValor("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", empresa));

  rtl::Variant local =
      BuscaValor("ZELTA_FIN.PARAMETROS", "CODIGO_EMPRESA_LOCAL_TIT_PAGAR", "CODIGO_EMPRESA", atual);
  if (local.IsNull()) local = atual;
  campo("CODIGO_EMPRESA_LOCAL")->SetValue(local);
  campo("RAZAO_SOCIAL_LOCAL")
      ->SetValue(BuscaValor("ZELTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", local));

  campo("CODIGO_USUARIO")->SetAsInteger(CodigoUsuarioAtual());
  campo("ORIGEM")->SetAsString("D");
  campo("USUARIO_CRIACAO")->SetAsString(UsuarioAtual());
  campo("MODALIDADE_PAGAMENTO")->SetAsString("00");
  for (const char* nome :
       {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
        "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
        "VALOR_CARTEIRA", "TAXA_BOLETO"})
    campo(nome)->SetAsFloat(0);
  campo("TIPO_DESCONTO")->SetAsString("P");
  campo("DESC_TIPO_DESCONTO")->SetAsString("%");
  campo("VALOR_FECHAMENTO_CAMBIO")->SetAsFloat(0);

  // "DUP" first, then "TIT", then any other species the user may use.
  auto especie = ConsultaPagar(
      "SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE"
      "  FROM ZELTA_FIN.ESPECIE_TITULO E, ZELTA_FIN.ESPECIE_TITULO_USUARIO U"
      " WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO"
      " ORDER BY DECODE(E.CODIGO_ESPECIE, 'DUP', 0, 'TIT', 1, 2), E.SEQUENCIAL_ESPECIE_TITULO",
      {{"USUARIO", rtl::UpperCase(rtl::Trim(UsuarioAtual()))}});
  if (especie->IsEmpty()) {
    campo("SEQUENCIAL_ESPECIE_TITULO")->SetAsInteger(0);
    campo("CODIGO_ESPECIE")->SetAsString("");
  } else {
    campo("SEQUENCIAL_ESPECIE_TITULO")
        ->SetValue(especie->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value());
    campo("CODIGO_ESPECIE")->SetValue(especie->FieldByName("CODIGO_ESPECIE")->Value());
  }
  campo("DESCRICAO_ESPECIE_TITULO")
      ->SetValue(BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE",
                            campo("CODIGO_ESPECIE")->AsString()));

  const rtl::Variant indice =
      BuscaValor("ZELTA_FIS.EMPRESA", "CODIGO_INDICE", "CODIGO_EMPRESA", empresa);
  campo("CODIGO_INDICE")->SetValue(indice);
  campo("DESCRICAO_INDICE")
      ->SetValue(BuscaValor("ZELTA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", indice));

  const std::string formato = campo("VALOR")->DisplayFormat();
  for (const char* nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
    campo(nome)->SetDisplayFormat(formato);

  if (F_Nota_Entrada_Detalhe_Novo) {
    data::TDataSet& nota = *F_Nota_Entrada_Detalhe_Novo->MainTable();
    auto daNota = [&nota](const char* nome) { return nota.FieldByName(nome)->Value(); };
    campo("SEQUENCIAL_NOTA_ENTRADA")->SetValue(daNota("SEQUENCIAL_NOTA_ENTRADA"));
    campo("CODIGO_EMPRESA")->SetValue(daNota("CODIGO_EMPRESA"));
    if (!daNota("CODIGO_FORNECEDOR").IsNull())
      campo("CODIGO_FORNECEDOR")->SetValue(daNota("CODIGO_FORNECEDOR"));
    else
      campo("CODIGO_CLIENTE")->SetValue(daNota("CODIGO_CLIENTE"));
    campo("ORIGEM")->SetAsString("M");
    campo("VALOR")->SetValue(daNota("VALOR_TOTAL"));
    const rtl::Variant numero = daNota("NOTA_ENTRADA");
    campo("NUMERO_TITULO")->SetAsString(Texto(numero));
    campo("NUMERO_TITULO_BANCO")
        ->SetAsString(numero.IsNull() ? std::string() : rtl::FormatFloat("0", numero.AsFloat()));
    // The species of the note's category, else the company's default, else the note's own.
    rtl::Variant chave = BuscaValor("ZELTA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_ESPECIE_TITULO",
                                    "SEQUENCIAL_CATEGORIA_ENTRADA",
                                    daNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    if (chave.IsNull())
      chave = BuscaValor("ZELTA_MAT.PARAMETRO_MATERIAIS", "SEQUENCIAL_ESPECIE_DEFAULT",
                         "CODIGO_EMPRESA", daNota("CODIGO_EMPRESA"));
    if (!chave.IsNull()) {
      auto e = ConsultaPagar(
          "SELECT SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO"
          " FROM ZELTA_FIN.ESPECIE_TITULO WHERE SEQUENCIAL_ESPECIE_TITULO = :CHAVE",
          {{"CHAVE", chave}});
      campo("SEQUENCIAL_ESPECIE_TITULO")->SetValue(chave);
      campo("CODIGO_ESPECIE")->SetValue(e->FieldByName("CODIGO_ESPECIE")->Value());
      campo("DESCRICAO_ESPECIE_TITULO")->SetValue(e->FieldByName("DESCRICAO")->Value());
    } else {
      campo("SEQUENCIAL_ESPECIE_TITULO")
          ->SetValue(BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                "CODIGO_ESPECIE", daNota("ESPECIE")));
    }
    campo("RAZAO_SOCIAL_FORNECEDOR")
        ->SetValue(BuscaValor("ZELTA_MAT.Fornecedor", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR",
                              campo("CODIGO_FORNECEDOR")->Value()));
  }

  campo("DATA_EMISSAO")->SetAsDateTime(rtl::Date());
}

// ------------------------------------------------------------------ checks before a post

void TF_Titulo_Pagar::Q_TituloPagarBeforePost(data::TDataSet& d) {
  auto campo = [&d](const char* nome) { return d.FieldByName(nome); };
  const rtl::Variant chave = campo("SEQUENCIAL_TITULO_PAGAR")->Value();

  if (campo("MODALIDADE_PAGAMENTO")->AsString().empty())
    campo("MODALIDADE_PAGAMENTO")->SetAsString("00");
  if (campo("RAZAO_SOCIAL_FORNECEDOR")->AsString().empty())
    Para(tmErro, "Fornecedor inexistente ou inativo!");

  const rtl::Variant especie = BuscaValor("ZELTA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                          "CODIGO_ESPECIE", campo("CODIGO_ESPECIE")->AsString());
  if (especie.IsNull())
    throw rtl::EConvertError("A espécie de título \"" + campo("CODIGO_ESPECIE")->AsString() +
                             "\" não existe.");
  campo("SEQUENCIAL_ESPECIE_TITULO")->SetValue(especie);

  {
    auto q = ConsultaPagar("SELECT SUBSTR(ZELTA_FIN.DESCRICAO_TITULO(:CHAVE), 1, 40) FROM DUAL",
                           {{"CHAVE", chave}});
    campo("FAVORECIDO")->SetValue(q->Fields()[0]->Value());
  }

  const std::string origem = campo("ORIGEM")->AsString();
  if (origem == "C") {
    const std::int64_t matricula = rtl::StrToInt(campo("DOCUMENTO")->AsString());
    auto q = ConsultaPagar(
        "SELECT M.ID_PESSOA_CONTRATANTE FROM zelta_acad.matricula M, zelta_acad.serie S,"
        " zelta_acad.curso C WHERE M.id_matricula = :MATRICULA AND S.ID_SERIE = M.ID_SERIE"
        " AND C.ID_CURSO = S.ID_CURSO AND C.Codigo_Empresa = :EMPRESA",
        {{"MATRICULA", matricula}, {"EMPRESA", campo("CODIGO_EMPRESA")->Value()}});
    if (q->IsEmpty() || q->Fields()[0]->IsNull())
      Para(tmErro, "A matrícula informada não pertence a mesma empresa do título!");
  }

  if (F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar()->Active() &&
      !F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar()->IsEmpty()) {
    const double limite = Numero(BuscaValor("ZELTA_FIN.PARAMETROS", "dias_vencimento_futuro_pagar",
                                            "CODIGO_EMPRESA", campo("CODIGO_EMPRESA_LOCAL")->Value()));
    const double dias = std::floor(campo("DATA_VENCIMENTO")->AsFloat()) -
                        std::floor(campo("DATA_EMISSAO")->AsFloat());
    if (limite > 0 && dias > limite)
      Para(tmInformacao,
           "Data vencimento maior que " + rtl::FormatFloat("0", limite) + " dias!");
  }

  {
    auto f = ConsultaPagar(
        "SELECT situacao, id_entidade FROM ZELTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
        {{"F", campo("CODIGO_FORNECEDOR")->Value()}});
    if (!f->IsEmpty()) {
      if (f->FieldByName("situacao")->AsString() == "I")
        Para(tmErro, "ATENÇÃO: Este fornecedor está inativo !");
      const rtl::Variant entidade = f->FieldByName("id_entidade")->Value();
      if (!entidade.IsNull() && EntidadeAtiva(entidade.AsInteger()) == 0)
        Para(tmErro,
             "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
             "de Entidades! ");
    }
  }

  if (origem == "T" && Numero(campo("CONTRATO_CAMBIO")->Value()) == 0 &&
      Numero(campo("ID_CONTRATO_CAMBIO")->Value()) == 0) {
    if (Numero(campo("ID_CONTRATO")->Value()) == 0)
      Para(tmAviso, "É necessário informar o contrato !");
    auto c = ConsultaPagar(
        "SELECT 1 FROM zelta_fin.contrato C, zelta_fin.tipo_contrato T"
        " WHERE C.ID_CONTRATO = :CONTRATO AND T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
        " AND T.TIPO IN ('FO', 'DP', 'CG')"
        " AND (C.codigo_fornecedor = :FORNECEDOR OR C.codigo_fornecedor IS NULL)",
        {{"CONTRATO", campo("ID_CONTRATO")->Value()},
         {"FORNECEDOR", campo("CODIGO_FORNECEDOR")->Value()}});
    if (c->IsEmpty()) Para(tmAviso, "Este contrato não pertence a este fornecedor !");
  }

  // The abatement is what the occurrences say, whatever was typed.
  Q_Ocorrencias->Close();
  Q_Ocorrencias->ParamByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(chave);
  Q_Ocorrencias->Open();
  campo("ABATIMENTO")->SetAsFloat(Numero(Q_Ocorrencias->FieldByName("ABATIMENTO")->Value()));

  auto permitida = [this](const rtl::Variant& empresa) {
    Q_ValidaEmpresa->Close();
    Q_ValidaEmpresa->ParamByName("CODIGO_EMPRESA")->SetValue(empresa);
    Q_ValidaEmpresa->Open();
    return !Q_ValidaEmpresa->IsEmpty();
  };
  if (!permitida(campo("CODIGO_EMPRESA")->Value()))
    Para(tmErro, "Empresa não permitida para este usuário! ");
  if (!permitida(campo("CODIGO_EMPRESA_LOCAL")->Value()))
    Para(tmErro, "Local de Cobrança não permitido para este usuário! ");

  if (Numero(campo("DESCONTO")->Value()) != 0 && campo("DATA_DESCONTO")->IsNull()) {
    MostraMensagemEmDialogo({tmErro, "",
                    "Foi informado Desconto para este Título mas não foi informado a Data Limite "
                    "do Desconto. Por favor, verifique!"});
    if (F_Titulo_Pagar_Detalhe) Foca(F_Titulo_Pagar_Detalhe->DBDateEdit4());
    rtl::Abort();
  }

  {
    auto q = ConsultaPagar(
        "SELECT 1 FROM ZELTA_FIN.ESPECIE_TITULO_USUARIO"
        " WHERE ID_ESPECIE_TITULO = :ESPECIE AND USUARIO = :USUARIO",
        {{"ESPECIE", campo("SEQUENCIAL_ESPECIE_TITULO")->Value()},
         {"USUARIO", rtl::UpperCase(rtl::Trim(UsuarioAtual()))}});
    if (q->IsEmpty()) {
      MostraMensagemEmDialogo(
          {tmErro, "", "Espécie de título não permitida para o usuário! Por favor, verifique!"});
      if (F_Titulo_Pagar_Detalhe) Foca(F_Titulo_Pagar_Detalhe->DBEdit15());
      rtl::Abort();
    }
  }

  AtualizaTipoDesconto();
  if (!ValidaDataEmissao(d)) rtl::Abort();

  // The payee's account: the first one the supplier's entity lists for the payee's entity.
  if (Numero(campo("CODIGO_FAVORECIDO")->Value()) == 0) {
    campo("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
  } else {
    auto conta = ConsultaPagar(
        "SELECT CCE.ID_CONTA_CORRENTE_ENTIDADE"
        "  FROM ZELTA_FIN.CONTA_CORRENTE_ENTIDADE CCE, ZELTA_MAT.FORNECEDOR F,"
        "       ZELTA_MAT.FORNECEDOR FAV"
        " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND FAV.CODIGO_FORNECEDOR = :FAVORECIDO"
        "   AND CCE.ID_ENTIDADE = F.ID_ENTIDADE AND CCE.ID_ENTIDADE_FAVORECIDO = FAV.ID_ENTIDADE"
        " ORDER BY CCE.ID_CONTA_CORRENTE_ENTIDADE",
        {{"FORNECEDOR", campo("CODIGO_FORNECEDOR")->Value()},
         {"FAVORECIDO", campo("CODIGO_FAVORECIDO")->Value()}});
    if (conta->IsEmpty())
      campo("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
    else
      campo("ID_CONTA_CORRENTE_ENTIDADE")->SetValue(conta->Fields()[0]->Value());
    const rtl::Variant antes = campo("CODIGO_FAVORECIDO")->OldValue();
    const rtl::Variant agora = campo("CODIGO_FAVORECIDO")->Value();
    const bool mudou = antes.IsNull() != agora.IsNull() ||
                       (!antes.IsNull() && antes.AsFloat() != agora.AsFloat());
    if (d.State() == data::dsEdit && mudou) {
      const rtl::Variant situacao = BuscaValor("zelta_fin.titulo_pagar", "situacao_aprovacao",
                                               "sequencial_titulo_pagar", chave);
      if (Texto(situacao) == "A")
        Para(tmErro,
             "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso "
             "necessário desfaça o processo de aprovação!");
    }
  }
}

// ------------------------------------------------------------------ small routines

void TF_Titulo_Pagar::AtualizaTipoDesconto() {
  Q_TituloPagar->FieldByName("TIPO_DESCONTO")
      ->SetAsString(Q_TituloPagar->FieldByName("DESC_TIPO_DESCONTO")->AsString() == "%" ? "P"
                                                                                       : "V");
}

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso() {
  return ::DiasEmissaoTituloAvulso();
}

bool TF_Titulo_Pagar::habilitarDataEmissao(data::TDataSet& d) {
  return d.State() == data::dsInsert && d.FieldByName("ORIGEM")->AsString() == "D" &&
         DiasEmissaoTituloAvulso() > 0;
}

bool TF_Titulo_Pagar::ValidaDataEmissao(data::TDataSet& d) {
  if (!habilitarDataEmissao(d)) return true;
  const double hoje = std::floor(rtl::Date().Value);
  const double primeiro = hoje - DiasEmissaoTituloAvulso();
  const data::TField* emissao = d.FieldByName("DATA_EMISSAO");
  const double dia = emissao->IsNull() ? -1e9 : std::floor(emissao->AsFloat());
  if (dia >= primeiro && dia <= hoje) {
    if (F_Titulo_Pagar_Detalhe) {
      F_Titulo_Pagar_Detalhe->DBDateEdit1()->SetEnabled(false);
      F_Titulo_Pagar_Detalhe->DBDateEdit1()->SetColor(clBtnFace);
    }
    return true;
  }
  MostraMensagemEmDialogo(TMensagem{tmAviso, "Atenção",
                           "Data de Emissão não permitida!\n Informe uma data entre " +
                               rtl::FormatDateTime("dd/mm/yyyy", rtl::TDateTime(primeiro)) +
                               " e " + rtl::FormatDateTime("dd/mm/yyyy", rtl::TDateTime(hoje))});
  return false;
}
