// Definition lists: an entity as the list of its DXF groups, and entities read, changed, made,
// walked and erased through such lists, in the working drawing.
//
// A list holds (-1 . entity name), (0 . "KIND") and then the groups DXFOUT writes for the entity,
// in the same order; groups that name objects (330 to 369, 390 to 399) hold entity names. The
// extended data asked for follows a -3 group, as 1001 groups each followed by its application's
// groups. Points are one group of three coordinates; angles are in degrees, as in DXF.
#pragma once

#include "host/rx/resbuf.h"

// The list of a live entity; null when the name names none. The caller releases it.
resbuf* acdbEntGet(const ads_name ent);
// The list followed by -3 and the extended data of the applications named by the RTSTR items of
// `apps` ("*" names all, and wildcards as in selection filters); without any, no -3 group.
resbuf* acdbEntGetX(const ads_name ent, const resbuf* apps);

// Sets what the list's groups give on the entity its -1 group names (the groups it leaves out keep
// their values); the applications of a -3 section get exactly the data the list gives them, the
// others keep theirs. RTNORM; RTREJ for a list the entity does not take (its kind changed, a
// value refused, an application not registered), RTERROR when -1 names no live entity.
int acdbEntMod(const resbuf* ent);

// Makes a new entity of the list's kind (group 0) in the current space, with the current layer
// and linetype where the list gives none. A list of kind BLOCK starts a block definition: the
// entities made after it go into the block until ENDBLK, which adds the block to the drawing and
// answers RTKWORD for an anonymous block (flag 1), whose name, "*U" and a number, acedGetInput
// then gives. POLYLINE and an INSERT with 66 set start a sequence that VERTEX or ATTRIB lists
// fill and SEQEND ends. RTNORM; RTREJ for a list that makes nothing (an unknown kind, a value
// refused, an entity out of sequence), which also drops a block or sequence being made; RTERROR
// without a drawing.
int acdbEntMake(const resbuf* ent);

// The entity after `ent` in the drawing's order (creation order: handles ascending, the entities
// of model space and the paper-space layouts); with `ent` null the first. RTNORM, or RTERROR
// when there is none.
int acdbEntNext(const ads_name ent, ads_name result);
// The last entity of the drawing's order. RTNORM, or RTERROR when the drawing has none.
int acdbEntLast(ads_name result);
// Erases the entity, or brings it back when it is erased. RTNORM, or RTERROR when the name names
// no entity or the entity refuses.
int acdbEntDel(const ads_name ent);
// Registers an application name for extended data. RTNORM; RTERROR when it is registered
// already, the name is not a valid table name or there is no drawing.
int acdbRegApp(const wchar_t* appname);
